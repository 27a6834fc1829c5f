#ifndef X3DText_Text_HeaderFile
#define X3DText_Text_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFFloat.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"
#include "X3DText_FontStyle.hxx"

#include <string>
#include <vector>

namespace tevra {
//! Lines of UTF-8 text drawn as flat glyphs in the z = 0 plane, set by a font style (the
//! defaults of X3DText_FontStyle when it has none). length gives each line its length
//! (0: as the font sets it) and maxExtent bounds the longest (0: no bound).
class TEVRA_CORE_EXPORT X3DText_Text : public X3DRendering_X3DGeometryNode
{
  DEFINE_STANDARD_RTTIEXT(X3DText_Text, X3DRendering_X3DGeometryNode)

public:
  X3DText_Text();
  ~X3DText_Text() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  std::vector<std::string>& Strings() { return myStrings; }
  const std::vector<std::string>& Strings() const { return myStrings; }
  //! null: no lengths given
  opencascade::handle<X3DBase_MFFloat>& Length() { return myLength; }
  const opencascade::handle<X3DBase_MFFloat>& Length() const { return myLength; }
  float& MaxExtent() { return myMaxExtent; }
  float MaxExtent() const { return myMaxExtent; }
  opencascade::handle<X3DText_FontStyle>& FontStyle() { return myFontStyle; }
  const opencascade::handle<X3DText_FontStyle>& FontStyle() const { return myFontStyle; }

private:
  std::vector<std::string> myStrings;
  opencascade::handle<X3DBase_MFFloat> myLength;
  float myMaxExtent{0.f};
  opencascade::handle<X3DText_FontStyle> myFontStyle;
};

} // namespace tevra

#endif
