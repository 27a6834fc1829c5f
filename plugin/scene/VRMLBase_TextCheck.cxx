/*
 * Turns what the tessellator finds wrong with one Text into warnings with readable messages.
 * VRMLBase_CheckText runs the tessellator's check once and maps its findings to warning kinds, in
 * a fixed order from the size of the text to single glyphs. It reports nothing itself: the caller
 * gets the list, empty when there is nothing to tell, and adds the position.
 */
#include <scene/VRMLBase_TextCheck.hxx>

#include <ModelAlgo_TextTessellator.hxx>
#include <scene/VRMLBase_ReadReport.hxx>

#include <cstdio>

namespace tevra {
namespace internal {

namespace {

//! "U+00E9, U+4E2D" for the first few characters, and how many more.
std::string CodesOf(const std::vector<char32_t>& theCodes)
{
  // Ten codes give eight names followed by " and 2 more", so a text in an unsupported script still
  // makes a short message.
  const std::size_t THE_NAMED = 8;
  std::string aResult;
  for (std::size_t i = 0; i < theCodes.size() && i < THE_NAMED; ++i) {
    // Four hex digits are the minimum, not the limit: U+10FFFF takes eight characters, and even a
    // full 32-bit value fits with its NUL.
    char aCode[16];
    std::snprintf(aCode, sizeof(aCode), "U+%04X", static_cast<unsigned>(theCodes[i]));
    aResult += (i == 0 ? "" : ", ") + std::string(aCode);
  }
  if (theCodes.size() > THE_NAMED) {
    aResult += " and " + std::to_string(theCodes.size() - THE_NAMED) + " more";
  }
  return aResult;
}

} // namespace

std::vector<VRMLBase_TextWarning> VRMLBase_CheckText(const X3DText_Text& theText, float theTolerance)
{
  typedef VRMLBase_WarningKind Kind;
  std::vector<VRMLBase_TextWarning> aWarnings;
  const ModelAlgo_TextTessellator::Problems aProblems = ModelAlgo_TextTessellator::Check(theText, theTolerance);
  // The size and length tests do not end the function, so one Text can get both warnings and those
  // about fonts as well.
  if (aProblems.IsBadSize) {
    aWarnings.push_back({Kind::BadGeometrySize, "Text whose FontStyle size is not a positive number; it gives no geometry"});
  }
  if (aProblems.IsTooLarge) {
    aWarnings.push_back({Kind::BadGeometrySize, "Text of " + std::to_string(aProblems.NbGlyphs) + " characters, more than the "
                                                  + std::to_string(ModelAlgo_TextTessellator::MaxGlyphs)
                                                  + " the reader draws in one Text; it gives no geometry"});
  }
  if (aProblems.Family.empty()) {
    aWarnings.push_back({Kind::MissingFont, "no font is installed; the Text gives no geometry"});
    // The messages below name the font used, and here there is none.
    return aWarnings;
  }
  // Family is not empty at this point, so the text is still drawn, in that font.
  if (!aProblems.MissingFamilies.empty()) {
    aWarnings.push_back({Kind::MissingFont, "font family " + aProblems.MissingFamilies + " is not installed; the Text is drawn in \""
                                              + aProblems.Family + "\""});
  }
  if (!aProblems.MissingGlyphs.empty()) {
    aWarnings.push_back({Kind::UnreadableGlyph, "\"" + aProblems.Family + "\" has no glyph for " + CodesOf(aProblems.MissingGlyphs)
                                                  + "; the characters are left out"});
  }
  // Kept apart from the missing glyphs, though of the same kind: here the font has a glyph but its
  // data cannot be read.
  if (!aProblems.UnreadableGlyphs.empty()) {
    aWarnings.push_back({Kind::UnreadableGlyph, "the glyphs of \"" + aProblems.Family + "\" for " + CodesOf(aProblems.UnreadableGlyphs)
                                                  + " cannot be read; the characters are left out"});
  }
  return aWarnings;
}

} // namespace internal
} // namespace tevra
