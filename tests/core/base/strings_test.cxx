/*
 * Checks the conversion between UTF-8 and UTF-16 in Base_UTF16String, and how Base_String and
 * Base_Exception carry text. Well-formed text must come back byte for byte, while a malformed byte
 * or a lone surrogate must turn into U+FFFD without stopping the conversion. The first two tests
 * walk tables of pairs, the others check single values.
 */
#include <Base_Exception.hxx>
#include <Base_String.hxx>
#include <Base_UTF16String.hxx>

#include <gtest/gtest.h>

#include <unordered_set>

using namespace tevra;

TEST(Base_UTF16String, RoundTripsWellFormedText)
{
  struct Case
  {
    const char* Utf8;
    std::u16string Utf16;
  };
  // Some literals are split, as before "10", because a hex escape takes in every hex digit after
  // it: \xAC10 would be one escape, too large for a char.
  const Case aCases[] = {
    {"", u""},
    {"Shape", u"Shape"},
    {"caf\xC3\xA9", u"caf\u00E9"},                 // two bytes
    {"\xE2\x82\xAC" "10", u"\u20AC10"},            // three bytes
    {"\xF0\x9F\x98\x80", u"\U0001F600"},           // four bytes -> surrogate pair
    {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\uFFFF\U0010FFFF"},
  };
  for (const Case& aCase : aCases) {
    const Base_UTF16String aText(aCase.Utf8);
    EXPECT_EQ(aText.Data(), aCase.Utf16) << aCase.Utf8;
    EXPECT_EQ(aText.ToUTF8(), aCase.Utf8);
    EXPECT_EQ(Base_String(aText).ToStdString(), aCase.Utf8);
  }
}

TEST(Base_UTF16String, ReplacesEachMalformedByte)
{
  struct Case
  {
    // A std::string and not a const char*, which would end the NUL case after its first byte.
    std::string Utf8;
    std::u16string Utf16;
  };
  const Case aCases[] = {
    {"a\x80" "b", u"a\uFFFD" "b"},                       // stray continuation byte
    {"\xC3", u"\uFFFD"},                                 // truncated at the end
    {"\xE2\x82", u"\uFFFD\uFFFD"},                       // truncated, both bytes replaced
    {"\xC0\xAF", u"\uFFFD\uFFFD"},                       // overlong '/'
    {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},             // encoded surrogate
    {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},   // past U+10FFFF
    {"\xFF" "x", u"\uFFFD" "x"},
    {std::string("a\0b", 3), std::u16string(u"a\0b", 3)}, // NUL is a character
  };
  for (const Case& aCase : aCases) {
    EXPECT_EQ(Base_UTF16String(aCase.Utf8).Data(), aCase.Utf16);
  }
}

TEST(Base_UTF16String, LoneSurrogatesBecomeReplacementInUtf8)
{
  // The unit after U+D800 is b, no low surrogate, so the surrogate alone is replaced and b stays.
  EXPECT_EQ(Base_UTF16String(std::u16string(u"a") + char16_t(0xD800) + u"b").ToUTF8(), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(Base_UTF16String(std::u16string(1, char16_t(0xDC00))).ToUTF8(), "\xEF\xBF\xBD");
  // A high surrogate at the very end has no partner to read.
  EXPECT_EQ(Base_UTF16String(std::u16string(1, char16_t(0xDBFF))).ToUTF8(), "\xEF\xBF\xBD");
}

TEST(Base_String, KeepsBytesAndHashesByContent)
{
  // 0xFF occurs nowhere in valid UTF-8, yet Base_String has to keep it. Length counts bytes, here
  // n, a, FF, m and e.
  const Base_String aName("na\xFFme");
  EXPECT_EQ(aName.Length(), 5u);
  EXPECT_EQ(aName + Base_String("!"), Base_String("na\xFFme!"));

  std::unordered_set<Base_String, Base_StringHash> aSet;
  aSet.insert(Base_String("Box"));
  // Another constructor, the same content: hash and equality must both agree, or the set would
  // hold two entries.
  aSet.insert(Base_String(std::string("Box")));
  EXPECT_EQ(aSet.size(), 1u);
  EXPECT_EQ(Base_UTF16String("a") + Base_UTF16String("b"), Base_UTF16String("ab"));
}

TEST(Base_Exception, CarriesTheMessageInBothEncodings)
{
  // The last character takes two bytes in UTF-8 but one unit in UTF-16.
  const Base_Exception anError(Base_UTF16String("bad \xC3\xA9"));
  EXPECT_EQ(anError.What(), Base_UTF16String(u"bad \u00E9"));
  EXPECT_STREQ(anError.what(), "bad \xC3\xA9");
}
