#ifndef VRML_WriterImpl_HeaderFile
#define VRML_WriterImpl_HeaderFile

#include <frontend/VRML_WriterParameters.hxx>
#include <scene/VRMLBase_Scene.hxx>

#include <Base_Writer_Private.hxx>
#include <ModelData_FileTextureRepository.hxx>

namespace tevra {
namespace internal {

//! The VRML writer: converts a model into a scene document and writes it as VRML 2.0.
class VRML_WriterImpl : public Base_Writer_Private
{
public:
  VRML_WriterImpl();
  ~VRML_WriterImpl() override;

  //! Converts the model (with a viewpoint when asked) and keeps it as the document.
  bool Transfer(const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;
  //! Writes the document; false without a document or when the stream is not good after.
  bool WriteFile(std::ostream& theStream) override;
  //! Writes the document into a new file beside thePath and renames it over thePath only
  //! when the whole text was written; then copies the texture images beside it.
  bool WriteFile(const Base_UTF16String& thePath) override;

  //! Replaces the document; true when there is one now.
  bool Transfer(const opencascade::handle<X3DBase_Document>& theDocument);

  VRML_WriterParameters& Parameters() { return myParameters; }
  const VRML_WriterParameters& Parameters() const { return myParameters; }
  const opencascade::handle<X3DBase_Document>& Document() const { return myDocument; }

private:
  VRML_WriterParameters myParameters;
  opencascade::handle<X3DBase_Document> myDocument;
  ModelData_FileTextureRepository myTextureRepository;
};

} // namespace internal
} // namespace tevra

#endif
