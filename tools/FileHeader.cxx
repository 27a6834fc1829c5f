#include "FileHeader.hxx"

#include <zlib.h>

#include <cctype>
#include <cstdlib>
#include <cstddef>
#include <sstream>
#include <vector>

namespace tevra {
namespace tool {

namespace {

//! The start of a file is enough: the header and the producer come first.
constexpr std::size_t THE_HEAD_BYTES = 8192;
//! Comment lines after the header that are looked at for a producer.
constexpr int THE_COMMENT_LINES = 30;
//! Longer names are cut.
constexpr std::size_t THE_PRODUCER_LENGTH = 120;

std::string Lower(const std::string& theText)
{
  std::string aText(theText);
  for (char& aChar : aText) {
    aChar = static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
  }
  return aText;
}

std::string Trimmed(const std::string& theText)
{
  const std::size_t aFirst = theText.find_first_not_of(" \t#");
  if (aFirst == std::string::npos) {
    return std::string();
  }
  const std::size_t aLast = theText.find_last_not_of(" \t\r");
  return theText.substr(aFirst, aLast - aFirst + 1);
}

//! Shown as printable text: control bytes become blanks, a long name is cut.
std::string Printable(std::string theText)
{
  for (char& aChar : theText) {
    const unsigned char aByte = static_cast<unsigned char>(aChar);
    if (aByte < 0x20 || aByte == 0x7F) {
      aChar = ' ';
    }
  }
  if (theText.size() > THE_PRODUCER_LENGTH) {
    std::size_t aCut = THE_PRODUCER_LENGTH;
    while (aCut > 0 && (static_cast<unsigned char>(theText[aCut]) & 0xC0) == 0x80) {
      --aCut;
    }
    theText = theText.substr(0, aCut) + "...";
  }
  return theText;
}

//! Whether a comment names the program that wrote the file.
bool NamesProducer(const std::string& theComment)
{
  static const char* const THE_WORDS[] = {"created by", "created with", "authored with", "exported", "exporter",
                                          "generated", "produced",   "translated from", "converted", "written by",
                                          "written with", "made with", "creator", "blender"};
  const std::string aComment = Lower(theComment);
  for (const char* aWord : THE_WORDS) {
    if (aComment.find(aWord) != std::string::npos) {
      return true;
    }
  }
  return false;
}

} // namespace

FileHeader ParseFileHeader(const std::string& theStart)
{
  FileHeader aHeader;
  std::vector<std::string> aLines;
  std::istringstream aStream(theStart);
  for (std::string aLine; aLines.size() <= THE_COMMENT_LINES && std::getline(aStream, aLine);) {
    aLines.push_back(aLine.substr(0, aLine.find('\r')));
  }
  if (aLines.empty()) {
    return aHeader;
  }
  // A byte-order mark may come first, and other lines before the header line: the reader
  // reads from the first "#VRML" on.
  std::size_t aHeaderLine = 0;
  std::string aFirst;
  for (; aHeaderLine < aLines.size(); ++aHeaderLine) {
    aFirst = aLines[aHeaderLine];
    if (aHeaderLine == 0 && aFirst.compare(0, 3, "\xEF\xBB\xBF") == 0) {
      aFirst.erase(0, 3);
    }
    if (aFirst.compare(0, 5, "#VRML") == 0) {
      break;
    }
  }
  if (aHeaderLine == aLines.size()) {
    return aHeader;
  }
  aHeader.Line = Printable(aFirst.substr(0, aFirst.find_last_not_of(" \t") + 1));
  std::istringstream aWords(aFirst.substr(5));
  std::string aVersion;
  std::string anEncoding;
  aWords >> aVersion >> anEncoding;
  if (aVersion.size() >= 2 && (aVersion[0] == 'V' || aVersion[0] == 'v') && std::isdigit(static_cast<unsigned char>(aVersion[1]))) {
    aHeader.Version = std::atoi(aVersion.c_str() + 1);
  }
  // Some programs sign the header line itself: "#VRML V2.0 utf8 CosmoWorlds V1.0".
  std::string aRest;
  std::getline(aWords, aRest);
  if (!Trimmed(aRest).empty()) {
    aHeader.Producer = Printable(Trimmed(aRest));
    return aHeader;
  }
  for (std::size_t i = aHeaderLine + 1; i < aLines.size(); ++i) {
    const std::size_t aStart = aLines[i].find_first_not_of(" \t");
    const bool isComment = aStart != std::string::npos && aLines[i][aStart] == '#';
    if (isComment && NamesProducer(aLines[i])) {
      aHeader.Producer = Printable(Trimmed(aLines[i]));
      break;
    }
  }
  return aHeader;
}

FileHeader ReadFileHeader(const std::string& thePath)
{
  // zlib reads a plain file as it is and inflates a gzip one.
  gzFile aFile = gzopen(thePath.c_str(), "rb");
  if (aFile == nullptr) {
    return FileHeader();
  }
  std::string aStart(THE_HEAD_BYTES, '\0');
  const int aRead = gzread(aFile, aStart.data(), static_cast<unsigned>(aStart.size()));
  gzclose(aFile);
  aStart.resize(aRead > 0 ? static_cast<std::size_t>(aRead) : 0);
  return ParseFileHeader(aStart);
}

} // namespace tool
} // namespace tevra
