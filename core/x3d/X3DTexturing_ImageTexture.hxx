#ifndef X3DTexturing_ImageTexture_HeaderFile
#define X3DTexturing_ImageTexture_HeaderFile

#include "Base_Export.hxx"
#include "Base_String.hxx"
#include "X3DTexturing_X3DTexture2DNode.hxx"

namespace tevra {
//! A texture read from an image file.
class TEVRA_CORE_EXPORT X3DTexturing_ImageTexture : public X3DTexturing_X3DTexture2DNode
{
  DEFINE_STANDARD_RTTIEXT(X3DTexturing_ImageTexture, X3DTexturing_X3DTexture2DNode)

public:
  X3DTexturing_ImageTexture();
  ~X3DTexturing_ImageTexture() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  //! decoded image; not used by the VRML plug-in
  opencascade::handle<Standard_Transient>& Image() { return myImage; }
  const opencascade::handle<Standard_Transient>& Image() const { return myImage; }
  //! one resolved file path, or empty
  Base_String& Url() { return myUrl; }
  const Base_String& Url() const { return myUrl; }

private:
  opencascade::handle<Standard_Transient> myImage;
  Base_String myUrl;
};

} // namespace tevra

#endif
