#ifndef tests_support_PeerCounts_HeaderFile
#define tests_support_PeerCounts_HeaderFile

// What an independent reader draws of each corpus file (the corpus' PEER-COUNTS.tsv).

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tevra {
namespace test {

struct PeerCounts
{
  int Version = 0;
  bool Reads = false;
  std::size_t Triangles = 0;
  std::size_t Segments = 0;
  std::size_t Points = 0;
  bool PlainFaceSets = false;
};

//! path -> counts, from the tab-separated table with a header row. A count the peer left
//! empty (it read nothing) is 0.
inline std::map<std::string, PeerCounts> LoadPeerCounts(const std::filesystem::path& theTable)
{
  const auto aCount = [](const std::string& theColumn) { return theColumn.empty() ? std::size_t(0) : std::size_t(std::stoul(theColumn)); };
  std::map<std::string, PeerCounts> aCounts;
  std::ifstream aFile(theTable);
  std::string aLine;
  std::getline(aFile, aLine);
  while (std::getline(aFile, aLine)) {
    std::vector<std::string> aColumns;
    std::istringstream aRow(aLine);
    for (std::string aColumn; std::getline(aRow, aColumn, '\t');) {
      aColumns.push_back(aColumn);
    }
    if (aColumns.size() < 7) {
      continue;
    }
    PeerCounts& aPeer = aCounts[aColumns[0]];
    aPeer.Version = std::stoi(aColumns[1]);
    aPeer.Reads = aColumns[2] == "yes";
    aPeer.Triangles = aCount(aColumns[3]);
    aPeer.Segments = aCount(aColumns[4]);
    aPeer.Points = aCount(aColumns[5]);
    aPeer.PlainFaceSets = aColumns[6] == "yes";
  }
  return aCounts;
}

} // namespace test
} // namespace tevra

#endif
