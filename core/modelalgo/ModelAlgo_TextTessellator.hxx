#ifndef ModelAlgo_TextTessellator_HeaderFile
#define ModelAlgo_TextTessellator_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "X3DText_Text.hxx"

#include <cstddef>
#include <string>
#include <vector>

namespace tevra {

//! The triangles of a Text as VRML97 sets it: glyph outlines of the font its style asks
//! for (found through fontconfig), curves flattened, filled by the GLU tessellator, and
//! placed by size, spacing, justification (major along the lines, minor across them),
//! direction (horizontal or vertical, left to right or back, top to bottom or up), the
//! length of each line and the longest line's bound. A line's band across it is one size
//! high (the font's ascent and descent scaled to make one em); vertical text gives every
//! character one size along the column, centred on it. Texture coordinates are 1 per
//! size from the start of the first line, as VRML97 maps a texture onto text.
class TEVRA_CORE_EXPORT ModelAlgo_TextTessellator
{
public:
  //! More glyphs than this in one Text give nothing, so a small file cannot ask for text
  //! that does not fit in memory.
  static constexpr std::size_t MaxGlyphs = std::size_t(1) << 15;
  //! The largest distance between a curve and its segments, in ems: 0.05 % of the size,
  //! about as many triangles as other readers draw text with.
  static constexpr float DefaultTolerance = 0.0005f;

  //! What keeps a Text, or some of its characters, from being drawn as asked.
  struct Problems
  {
    std::string MissingFamilies;         //!< families asked for and not installed ("\"Foo\", \"Bar\"")
    std::string Family;                  //!< the family drawn with; empty when no font is installed
    std::vector<char32_t> MissingGlyphs; //!< characters the font has no glyph for, in order first met
    std::vector<char32_t> UnreadableGlyphs; //!< glyphs whose outline cannot be read or filled
    std::size_t NbGlyphs = 0;            //!< characters to draw
    bool IsTooLarge = false;             //!< more than MaxGlyphs
    bool IsBadSize = false;              //!< the size is not a positive finite number
  };

  //! Finds what Perform would leave out, making (and keeping) the glyphs on the way.
  static Problems Check(const X3DText_Text& theText, float theTolerance);

  //! The triangles; an empty set when the text draws nothing. With theIsCached false every
  //! glyph is made anew (to measure what the glyphs kept by the fonts save).
  static opencascade::handle<ModelData_IndexedTriangleSet> Perform(const X3DText_Text& theText, float theTolerance,
                                                                   bool theIsCached = true);

  //! The characters of UTF-8 text; a byte that starts no valid sequence stands for itself
  //! (as Latin-1), since files written as Latin-1 under a utf8 header are common.
  static std::u32string Decode(const std::string& theText);
};

} // namespace tevra

#endif
