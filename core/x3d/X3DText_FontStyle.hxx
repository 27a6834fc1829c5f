#ifndef X3DText_FontStyle_HeaderFile
#define X3DText_FontStyle_HeaderFile

#include "Base_Export.hxx"
#include "X3DCore_X3DNode.hxx"

#include <string>
#include <vector>

namespace tevra {
//! How a Text is set: the font (families in order of preference, style), the size of an
//! em, the line spacing in ems, the justification along and across the lines and the
//! directions of characters and lines. Constructed with VRML97's defaults.
class TEVRA_CORE_EXPORT X3DText_FontStyle : public X3DCore_X3DNode
{
  DEFINE_STANDARD_RTTIEXT(X3DText_FontStyle, X3DCore_X3DNode)

public:
  X3DText_FontStyle();
  ~X3DText_FontStyle() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  //! "SERIF", "SANS", "TYPEWRITER" or a family name; the first that is installed is used
  std::vector<std::string>& Family() { return myFamily; }
  const std::vector<std::string>& Family() const { return myFamily; }
  //! "PLAIN", "BOLD", "ITALIC" or "BOLDITALIC"
  std::string& Style() { return myStyle; }
  const std::string& Style() const { return myStyle; }
  //! major and minor: "FIRST", "BEGIN", "MIDDLE" or "END"
  std::vector<std::string>& Justify() { return myJustify; }
  const std::vector<std::string>& Justify() const { return myJustify; }
  std::string& Language() { return myLanguage; }
  const std::string& Language() const { return myLanguage; }

  float& Size() { return mySize; }
  float Size() const { return mySize; }
  float& Spacing() { return mySpacing; }
  float Spacing() const { return mySpacing; }
  bool& Horizontal() { return myHorizontal; }
  bool Horizontal() const { return myHorizontal; }
  bool& LeftToRight() { return myLeftToRight; }
  bool LeftToRight() const { return myLeftToRight; }
  bool& TopToBottom() { return myTopToBottom; }
  bool TopToBottom() const { return myTopToBottom; }

private:
  std::vector<std::string> myFamily{"SERIF"};
  std::string myStyle{"PLAIN"};
  std::vector<std::string> myJustify{"BEGIN"};
  std::string myLanguage;
  float mySize{1.f};
  float mySpacing{1.f};
  bool myHorizontal{true};
  bool myLeftToRight{true};
  bool myTopToBottom{true};
};

} // namespace tevra

#endif
