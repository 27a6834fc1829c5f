#ifndef VRML_ReaderImpl_HeaderFile
#define VRML_ReaderImpl_HeaderFile

#include <Base_IFStream.hxx>
#include <Base_Reader_Private.hxx>
#include <X3DBase_Document.hxx>
#include <frontend/VRML_ReaderParameters.hxx>
#include <scene/VRMLBase_GeometryPlaces.hxx>
#include <scene/VRMLBase_ReadOptions.hxx>
#include <scene/VRMLBase_Scene.hxx>

#include <cstddef>
#include <memory>

namespace tevra {
namespace internal {

class VRMLBase_InlineLoader;
class VRMLBase_ReadReport;
class VRMLRM_ProtoLibrary;

//! The work behind VRML_Reader: maps the file, reads the header, runs the parser of the
//! file's version and keeps the scene as a document for Transfer.
class VRML_ReaderImpl : public Base_Reader_Private
{
public:
  //! Also fills the process-wide node registry the first time a reader is made.
  VRML_ReaderImpl();

  bool ReadFile(const Base_UTF16String& thePath) override;
  bool Transfer(ModelData_Model& theModel) override;

  //! Reads the bytes of an open stream as ReadFile does with a file's; thePath only
  //! names them in messages.
  bool Read(const Base_IFStream& theStream, const Base_UTF16String& thePath);

  VRML_ReaderParameters& Parameters() noexcept { return myParameters; }
  const VRML_ReaderParameters& Parameters() const noexcept { return myParameters; }
  //! The scene of the last successful read; null before one.
  const opencascade::handle<X3DBase_Document>& Document() const noexcept { return myDocument; }

  //! What the parameters tell a parse: which other files it may open.
  VRMLBase_ReadOptions ReadOptions() const;

  //! The scene of one file's text, by the parser of the version its header names: the
  //! road of the file read and of every file it inlines. theVersion receives the
  //! version (-1: no header line). Null when the version is not one that is read.
  //! Throws VRMLBase_Exception when the text cannot be read. theStream (optional) is
  //! the stream of the text, whose bytes the parse gives back as it goes. A text without a
  //! header line is read in version theHeaderless when it is 1 or 2 (a part file that
  //! another includes); theVersion stays -1 then. theProtos (optional) receives the
  //! PROTOs a VRML 2.0 text declares.
  static boost::intrusive_ptr<X3DGrouping_Transform> ParseScene(VRMLBase_View& theText, const Base_UTF16String& thePath,
                                                                 const Base_ProgressStatus& theStatus,
                                                                 const VRMLBase_ReadOptions& theOptions, VRMLBase_ReadReport& theReport,
                                                                 VRMLBase_InlineLoader* theInlines, int theDepth, int& theVersion,
                                                                 const Base_IFStream* theStream = nullptr, int theHeaderless = 0,
                                                                 std::shared_ptr<const VRMLRM_ProtoLibrary>* theProtos = nullptr);

private:
  //! Converts the document's indexed geometry and scales it by theCoefficient, once.
  void PostProcess(double theCoefficient);

  VRML_ReaderParameters myParameters;
  opencascade::handle<X3DBase_Document> myDocument;
  bool myIsPostProcessed = false;   //!< the document's scene is converted and scaled
  double myAppliedCoefficient = 0.0; //!< the coefficient its lengths are scaled by
  std::size_t mySkippedLineIndices = 0; //!< line-set indices outside their points
  bool myIsDropCounted = false;         //!< the indices the transfer left out are in the diagnostics
  bool myIsSceneReleased = false;       //!< a transfer let the scene go (ReleaseSceneOnTransfer)
  Base_UTF16String myReadPath; //!< of the file the scene was read from
  //! Where the geometry of the scene stood in its files.
  std::unique_ptr<VRMLBase_GeometryPlaces> myPlaces = std::make_unique<VRMLBase_GeometryPlaces>();
};

} // namespace internal
} // namespace tevra

#endif
