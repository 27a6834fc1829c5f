#ifndef ModelAlgo_Font_HeaderFile
#define ModelAlgo_Font_HeaderFile

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace tevra {
namespace internal {

//! One glyph as flat triangles, in ems (the font's em is 1), with the pen at the origin
//! on the baseline.
struct ModelAlgo_Glyph
{
  std::vector<std::array<float, 2>> Points;
  std::vector<std::array<int32_t, 3>> Triangles; //!< counter-clockwise seen from +z
  float Advance = 0.f;                            //!< how far the pen moves along the line
};

//! An installed font face, opened once per process. Glyphs are made from the outlines,
//! curves flattened to a tolerance in ems, and kept (once per character and tolerance),
//! so a character met again is only placed. Safe to use from several threads: the face
//! is used under a lock, the glyphs kept are never changed.
class ModelAlgo_Font
{
public:
  //! Opens face theIndex of the file; Emboldened and Slant synthesise a style the family
  //! has no face for. Throws nothing: IsOpen tells.
  ModelAlgo_Font(const std::string& thePath, int theIndex, const std::string& theFamily, bool theEmboldened, double theSlant);
  ~ModelAlgo_Font();
  ModelAlgo_Font(const ModelAlgo_Font&) = delete;
  ModelAlgo_Font& operator=(const ModelAlgo_Font&) = delete;

  bool IsOpen() const noexcept { return myFace != nullptr; }
  //! The family name as installed ("DejaVu Serif").
  const std::string& Family() const noexcept { return myFamily; }
  //! Above and below the baseline, in ems, scaled so that the two make one em.
  float Ascent() const noexcept { return myAscent; }
  float Descent() const noexcept { return myDescent; }

  //! Whether the font has a glyph for theCode.
  bool HasGlyph(char32_t theCode) const;

  //! The glyph of theCode with curves flattened so that no point of a curve lies further
  //! than theTolerance (in ems) from its segments; null when the font has no glyph for it
  //! or its outline cannot be read. With theIsKept false the glyph is made anew and not
  //! kept (to measure what keeping saves).
  std::shared_ptr<const ModelAlgo_Glyph> Glyph(char32_t theCode, float theTolerance, bool theIsKept = true) const;

private:
  std::shared_ptr<const ModelAlgo_Glyph> Make(char32_t theCode, float theTolerance) const;

  struct Key
  {
    char32_t Code;
    float Tolerance;
    bool operator==(const Key& theOther) const noexcept { return Code == theOther.Code && Tolerance == theOther.Tolerance; }
  };
  struct KeyHash
  {
    std::size_t operator()(const Key& theKey) const noexcept;
  };

  void* myLibrary = nullptr; //!< FT_Library of this face alone: FreeType objects are not shared across threads
  void* myFace = nullptr;    //!< FT_Face
  std::string myFamily;
  bool myIsEmboldened;
  double mySlant;
  float myAscent = 0.8f;
  float myDescent = 0.2f;
  mutable std::mutex myFaceLock;
  mutable std::shared_mutex myGlyphsLock;
  mutable std::unordered_map<Key, std::shared_ptr<const ModelAlgo_Glyph>, KeyHash> myGlyphs;
};

//! Fonts found through fontconfig by family and style, each opened once per process.
class ModelAlgo_FontLibrary
{
public:
  //! What a request found.
  struct Match
  {
    std::shared_ptr<const ModelAlgo_Font> Font; //!< null when no font is installed at all
    //! The families asked for, none of which is installed, when the font is a fallback
    //! (the serif default); empty when one was found.
    std::string Missing;
  };

  static ModelAlgo_FontLibrary& Global();

  //! The first of theFamilies that is installed ("SERIF", "SANS" and "TYPEWRITER" are the
  //! generic families, always installed while any font is), in theStyle ("PLAIN", "BOLD",
  //! "ITALIC", "BOLDITALIC"; anything else is plain). Case is ignored.
  Match Find(const std::vector<std::string>& theFamilies, const std::string& theStyle);

  ~ModelAlgo_FontLibrary();
  ModelAlgo_FontLibrary(const ModelAlgo_FontLibrary&) = delete;
  ModelAlgo_FontLibrary& operator=(const ModelAlgo_FontLibrary&) = delete;

private:
  ModelAlgo_FontLibrary() = default;
  std::shared_ptr<const ModelAlgo_Font> Open(const std::string& theFamily, bool theIsGeneric, int theWeight, int theSlant);

  std::mutex myLock;
  //! fontconfig's configuration of this library alone (FcConfig), loaded on first use:
  //! the process-wide default one is never freed.
  void* myConfig = nullptr;
  std::unordered_map<std::string, Match> myMatches;                       //!< by request
  std::unordered_map<std::string, std::shared_ptr<const ModelAlgo_Font>> myFonts; //!< by file, face and synthesis
  std::unordered_map<std::string, std::shared_ptr<const ModelAlgo_Font>> myFamilies; //!< by family and style asked; null: not installed
};

} // namespace internal
} // namespace tevra

#endif
