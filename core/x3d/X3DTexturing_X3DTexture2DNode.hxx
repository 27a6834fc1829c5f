/*
 * Adds to the texture base the two wrap switches, one for each texture direction.
 */
#ifndef X3DTexturing_X3DTexture2DNode_HeaderFile
#define X3DTexturing_X3DTexture2DNode_HeaderFile

#include "Base_Export.hxx"
#include "X3DTexturing_X3DTextureNode.hxx"

namespace tevra {
//! A two-dimensional texture.
class TEVRA_CORE_EXPORT X3DTexturing_X3DTexture2DNode : public X3DTexturing_X3DTextureNode
{
  DEFINE_STANDARD_RTTIEXT(X3DTexturing_X3DTexture2DNode, X3DTexturing_X3DTextureNode)

public:
  ~X3DTexturing_X3DTexture2DNode() override;

  bool& RepeatS() { return myRepeatS; }
  bool RepeatS() const { return myRepeatS; }
  bool& RepeatT() { return myRepeatT; }
  bool RepeatT() const { return myRepeatT; }

protected:
  X3DTexturing_X3DTexture2DNode();

private:
  // When true, the image repeats outside 0 to 1, so a coordinate of 1.25 samples at 0.25; when
  // false, it is clamped to 1.
  bool myRepeatS{true};
  bool myRepeatT{true};
};

} // namespace tevra

#endif
