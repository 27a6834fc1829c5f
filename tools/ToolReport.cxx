/*
 * Turns job results, file headers and run totals into the text and JSON that the tool prints,
 * handing strings back so that the caller picks the stream. JSON is built from nested fragments:
 * JsonCounts and JsonWarnings go into JsonFigures, which serves a whole run in TotalsJson and a
 * single file through JsonShared, so the names agree between the objects. CountsText plays the
 * same part for InfoText and TotalsText. RunTotals::Add gathers the figures of a run and has to be
 * called once per file before the totals are printed.
 */
#include "ToolReport.hxx"

#include "JsonText.hxx"


#include <cstdio>
#include <map>
#include <regex>
#include <sstream>

namespace tevra {
namespace tool {

namespace {

// theStatistics only tells whether a box exists; without one its corners mean nothing, so the
// value is a bare null instead of an array.
std::string JsonPoint(const ModelData_ModelStatistics& theStatistics, const ModelData_Point& thePoint)
{
  if (!theStatistics.HasBox) {
    return "null";
  }
  return "[" + JsonNumber(thePoint.x) + ", " + JsonNumber(thePoint.y) + ", " + JsonNumber(thePoint.z) + "]";
}

// The text starts as "{", so a size above 1 means an entry is already there and a comma is due.
// Counts of 2 and 1 give {"a": 2, "b": 1}; no warnings give {}.
std::string JsonWarnings(const Base_ReadDiagnostics& theDiagnostics)
{
  std::string aText = "{";
  for (const Base_ReadDiagnostics::KindCount& aKind : theDiagnostics.Counts()) {
    aText += (aText.size() > 1 ? ", " : "") + JsonString(aKind.first) + ": " + std::to_string(aKind.second);
  }
  return aText + "}";
}

//! {"kind": {"file": ..., "line": L, "column": C}} for the kinds whose first warning has a place.
std::string JsonWarningPlaces(const Base_ReadDiagnostics& theDiagnostics)
{
  std::string aText = "{";
  for (const Base_ReadDiagnostics::Warning& aKind : theDiagnostics.Warnings()) {
    // A kind without a known place is left out, so this object can have fewer keys than the one
    // from JsonWarnings. The comma therefore depends on the text so far, not on the position in
    // the list.
    if (aKind.First.IsKnown()) {
      aText += (aText.size() > 1 ? ", " : "") + JsonString(aKind.Kind) + ": {\"file\": " + JsonString(aKind.First.File)
               + ", \"line\": " + std::to_string(aKind.First.Line) + ", \"column\": " + std::to_string(aKind.First.Column) + "}";
    }
  }
  return aText + "}";
}

std::string JsonOptionalString(const std::string& theText)
{
  return theText.empty() ? "null" : JsonString(theText);
}

//! The fields `info --json` and `convert --json` share, by the same names.
std::string JsonCounts(const ModelData_ModelStatistics& s)
{
  // A new counter has to be named here, in CountsText and in RunTotals::Add; if Add misses it, the
  // totals keep its initial value whatever the files hold.
  std::ostringstream anOut;
  anOut << "{\"shapes\": " << s.Shapes << ", \"parts\": " << s.Parts << ", \"instances\": " << s.Instances
        << ", \"triangles\": " << s.Triangles << ", \"unique_triangles\": " << s.UniqueTriangles
        << ", \"normal_triangles\": " << s.NormalTriangles << ", \"color_triangles\": " << s.ColorTriangles
        << ", \"textured_triangles\": " << s.TexturedTriangles << ", \"segments\": " << s.Segments << ", \"points\": " << s.Points
        << ", \"materials\": " << s.Materials << ", \"textures\": " << s.Textures << ", \"dropped_indices\": " << s.DroppedIndices
        << ", \"color_segments\": " << s.ColorSegments << ", \"color_points\": " << s.ColorPoints << "}";
  return anOut.str();
}

//! What a file and the totals share: counts, warnings, bytes read and times.
std::string JsonFigures(const ModelData_ModelStatistics& theStatistics, const Base_ReadDiagnostics& theDiagnostics,
                        std::uintmax_t theBytesIn, double theReadSeconds, double theTransferSeconds)
{
  // Gives members without enclosing braces and without a comma at either end, so that callers can
  // put their own members around them.
  return "\"counts\": " + JsonCounts(theStatistics) + ", \"warnings\": " + JsonWarnings(theDiagnostics)
         + ", \"bytes_in\": " + std::to_string(theBytesIn) + ", \"read_s\": " + JsonNumber(theReadSeconds)
         + ", \"transfer_s\": " + JsonNumber(theTransferSeconds);
}

// Also members without braces. The places of warnings are added here and not in JsonFigures,
// because RunTotals::Add passes none on to the totals.
std::string JsonShared(const JobResult& theResult)
{
  return "\"input\": " + JsonString(theResult.Input) + ", \"ok\": " + (theResult.Ok ? "true" : "false")
         + ", \"error\": " + JsonOptionalString(theResult.Reason()) + ", "
         + JsonFigures(theResult.Statistics, theResult.Diagnostics, theResult.BytesIn, theResult.ReadSeconds, theResult.TransferSeconds)
         + ", \"warning_places\": " + JsonWarningPlaces(theResult.Diagnostics);
}

//! "  with colours: N" under the line and point counts; nothing without colours.
std::string ColoredText(std::size_t theCount)
{
  return theCount == 0 ? std::string() : "  with colours: " + std::to_string(theCount) + "\n";
}

//! The model's counts, a line each, for `info`.
std::string CountsText(const ModelData_ModelStatistics& s)
{
  std::ostringstream anOut;
  anOut << "parts: " << s.Parts << "\n"
        << "instances: " << s.Instances << "\n"
        << "shapes: " << s.Shapes << "\n"
        << "triangles: " << s.Triangles << " (" << s.UniqueTriangles << " unique)\n"
        << "  with normals: " << s.NormalTriangles << ", colours: " << s.ColorTriangles
        << ", texture coordinates: " << s.TexturedTriangles << "\n"
        << "segments: " << s.Segments << "\n"
        << ColoredText(s.ColorSegments) << "points: " << s.Points << "\n"
        << ColoredText(s.ColorPoints) << "materials: " << s.Materials << "\n"
        << "textures: " << s.Textures << "\n"
        << "dropped indices: " << s.DroppedIndices << "\n";
  return anOut.str();
}

// Recognises the warning by its wording alone. If the library words it differently, WarningText
// takes it for an ordinary warning and no longer shows it at normal verbosity.
bool IsOutsidePathWarning(const std::string& theText)
{
  return theText.find("lies outside the folder of the file") != std::string::npos;
}

} // namespace

std::string ByteText(double theBytes)
{
  const char* const THE_UNITS[] = {"B", "KB", "MB", "GB", "TB"};
  std::size_t aUnit = 0;
  // Steps are of 1000, not 1024: 3400000 becomes 3400, then 3.4 with aUnit 2, hence "3.4 MB". The
  // second test keeps aUnit inside the table, so past the last unit the number just grows: 5e15
  // gives "5000.0 TB".
  while (theBytes >= 1000.0 && aUnit + 1 < sizeof(THE_UNITS) / sizeof(THE_UNITS[0])) {
    theBytes /= 1000.0;
    ++aUnit;
  }
  char aText[32];
  std::snprintf(aText, sizeof(aText), aUnit == 0 ? "%.0f %s" : "%.1f %s", theBytes, THE_UNITS[aUnit]);
  return aText;
}

std::string ProblemLine(const std::string& thePlace, const std::string& theMessage)
{
  return "tevra-vrml: " + (thePlace.empty() ? theMessage : thePlace + ": " + theMessage) + "\n";
}

// Gives at least one line even when the result carries no errors: its reason, or "failed" if that
// is empty too, is then reported with the input as the place.
std::string FailureText(const JobResult& theResult, Verbosity theVerbosity)
{
  std::string aText;
  for (const std::string& anError : theResult.Errors) {
    aText += ProblemLine(std::string(), anError);
  }
  if (aText.empty()) {
    aText = ProblemLine(theResult.Input, theResult.Reason().empty() ? "failed" : theResult.Reason());
  }
  if (theVerbosity == Verbosity::Verbose) {
    for (const std::string& aDetail : theResult.Details) {
      aText += aDetail + (aDetail.empty() || aDetail.back() != '\n' ? "\n" : "");
    }
  }
  return aText;
}

// Compares messages with the place cut off: "a.wrl:3:9: bad field" and "a.wrl:7:1: bad field"
// become "a.wrl:3:9: bad field (2 times)". A message without a place is compared whole.
std::vector<std::string> FoldedLines(const std::vector<std::string>& theMessages)
{
  // "FILE:LINE:COLUMN: text" repeats with other places; the first place stands for all.
  static const std::regex THE_PLACE(R"(^.*?:[0-9]+:[0-9]+: )");
  const auto aText = [](const std::string& theMessage) {
    return std::regex_replace(theMessage, THE_PLACE, "", std::regex_constants::format_first_only);
  };
  std::vector<std::string> aFirsts;
  std::vector<std::size_t> aCounts;
  std::map<std::string, std::size_t> anIndex;
  for (const std::string& aMessage : theMessages) {
    // emplace does not overwrite: new text is stored with the index that the push_back below will
    // fill, and known text returns the entry holding its earlier index.
    const auto aKnown = anIndex.emplace(aText(aMessage), aFirsts.size());
    if (aKnown.second) {
      aFirsts.push_back(aMessage);
      aCounts.push_back(1);
    } else {
      ++aCounts[aKnown.first->second];
    }
  }
  for (std::size_t i = 0; i < aFirsts.size(); ++i) {
    if (aCounts[i] > 1) {
      aFirsts[i] += " (" + std::to_string(aCounts[i]) + " times)";
    }
  }
  return aFirsts;
}

std::string CountsByKind(const Base_ReadDiagnostics& theDiagnostics)
{
  if (theDiagnostics.IsEmpty()) {
    return "0";
  }
  std::string aText = std::to_string(theDiagnostics.Total()) + " (";
  for (std::size_t i = 0; i < theDiagnostics.Counts().size(); ++i) {
    const Base_ReadDiagnostics::KindCount& aKind = theDiagnostics.Counts()[i];
    aText += (i == 0 ? "" : ", ") + aKind.first + ": " + std::to_string(aKind.second);
  }
  return aText + ")";
}

// A kind without a known place still gets its line, unlike in JsonWarningPlaces. No warnings give
// an empty text, so InfoText appends it without a check.
std::string FirstPlacesText(const Base_ReadDiagnostics& theDiagnostics)
{
  std::string aText;
  for (const Base_ReadDiagnostics::Warning& aKind : theDiagnostics.Warnings()) {
    aText += "  " + aKind.Kind + ": " + std::to_string(aKind.Count);
    if (aKind.First.IsKnown()) {
      aText += ", first at " + aKind.First.File + ":" + std::to_string(aKind.First.Line) + ":" + std::to_string(aKind.First.Column);
    }
    aText += "\n";
  }
  return aText;
}

std::string StrictText(const JobResult& theResult, bool theIsStrict)
{
  // A failed read gives nothing here, since FailureText words that case; this line is for a read
  // that succeeded with warnings.
  if (!theIsStrict || !theResult.Ok || theResult.Diagnostics.IsEmpty()) {
    return std::string();
  }
  return "tevra-vrml: " + theResult.Input + ": " + std::to_string(theResult.Diagnostics.Total())
         + " warnings: not all of the file reaches the model (--strict)\n";
}

std::string WarningText(const JobResult& theResult, Verbosity theVerbosity, bool theIsCounted)
{
  if (theVerbosity == Verbosity::Quiet) {
    return std::string();
  }
  std::vector<std::string> aShown;
  for (const std::string& aWarning : theResult.Warnings) {
    if (theVerbosity == Verbosity::Verbose) {
      aShown.push_back(aWarning);
    } else if (IsOutsidePathWarning(aWarning)) {
      aShown.push_back(aWarning + " (--allow-outside follows it)");
    }
  }
  aShown.insert(aShown.end(), theResult.WriteWarnings.begin(), theResult.WriteWarnings.end());
  std::string aText;
  // The conditional yields a temporary vector, which the loop keeps alive until it ends. Verbose
  // skips the folding so that each place is seen.
  for (const std::string& aLine : theVerbosity == Verbosity::Verbose ? aShown : FoldedLines(aShown)) {
    aText += WarningLine(aLine);
  }
  // Verbose has listed the warnings already, so the count that points to --verbose is for Normal
  // alone.
  if (theVerbosity == Verbosity::Normal && theIsCounted && !theResult.Diagnostics.IsEmpty()) {
    aText += ProblemLine(theResult.Input, "warnings: " + CountsByKind(theResult.Diagnostics) + "; --verbose shows them");
  }
  return aText;
}

// The first ": " is taken as the end of the place, since the colons inside "a.wrl:3:9" have no
// space after them. Thus "a.wrl:3:9: bad field" gives "tevra-vrml: a.wrl:3:9: warning: bad field";
// without a separator, "warning" itself becomes the place.
std::string WarningLine(const std::string& theWarning)
{
  // "FILE:LINE:COLUMN: text" becomes "FILE:LINE:COLUMN: warning: text", as compilers say it.
  const std::size_t aSpace = theWarning.find(": ");
  if (aSpace == std::string::npos) {
    return ProblemLine("warning", theWarning);
  }
  return ProblemLine(theWarning.substr(0, aSpace), "warning: " + theWarning.substr(aSpace + 2));
}

// Counts are plain sums, so a texture found in two files counts twice, and a failed file adds
// whatever figures its result holds. The box fields are left alone.
void RunTotals::Add(const JobResult& theResult)
{
  ++Files;
  Failed += theResult.Ok ? 0 : 1;
  ModelData_ModelStatistics& s = Statistics;
  const ModelData_ModelStatistics& t = theResult.Statistics;
  s.Parts += t.Parts;
  s.Instances += t.Instances;
  s.Shapes += t.Shapes;
  s.Triangles += t.Triangles;
  s.UniqueTriangles += t.UniqueTriangles;
  s.NormalTriangles += t.NormalTriangles;
  s.ColorTriangles += t.ColorTriangles;
  s.TexturedTriangles += t.TexturedTriangles;
  s.Segments += t.Segments;
  s.Points += t.Points;
  s.ColorSegments += t.ColorSegments;
  s.ColorPoints += t.ColorPoints;
  s.Materials += t.Materials;
  s.Textures += t.Textures;
  s.DroppedIndices += t.DroppedIndices;
  // Kind and count are passed on without a place, so the totals can show counts by kind but no
  // first places.
  for (const Base_ReadDiagnostics::KindCount& aKind : theResult.Diagnostics.Counts()) {
    Diagnostics.Add(aKind.first, aKind.second);
  }
  BytesIn += theResult.BytesIn;
  ReadSeconds += theResult.ReadSeconds;
  TransferSeconds += theResult.TransferSeconds;
}

// While Files and Failed change only through Add, Failed cannot exceed Files and the unsigned
// difference does not wrap: 5 files with 1 failed give "5 (4 read, 1 failed)".
std::string TotalsText(const RunTotals& theTotals)
{
  const ModelData_ModelStatistics& s = theTotals.Statistics;
  std::ostringstream anOut;
  anOut << "files: " << theTotals.Files << " (" << (theTotals.Files - theTotals.Failed) << " read, " << theTotals.Failed
        << " failed), " << ByteText(double(theTotals.BytesIn)) << "\n"
        << CountsText(s) << "warnings: " << CountsByKind(theTotals.Diagnostics) << "\n"
        << "read: " << theTotals.ReadSeconds << " s, transfer: " << theTotals.TransferSeconds << " s\n";
  return anOut.str();
}

std::string TotalsJson(const RunTotals& theTotals)
{
  return "{\"files\": " + std::to_string(theTotals.Files) + ", \"failed\": " + std::to_string(theTotals.Failed) + ", "
         + JsonFigures(theTotals.Statistics, theTotals.Diagnostics, theTotals.BytesIn, theTotals.ReadSeconds, theTotals.TransferSeconds)
         + "}\n";
}

// Missing parts differ in treatment: no header line prints "none", no producer drops its line, and
// no box prints "empty".
std::string InfoText(const JobResult& theResult, const FileHeader& theHeader)
{
  const ModelData_ModelStatistics& s = theResult.Statistics;
  std::ostringstream anOut;
  anOut << "file: " << theResult.Input << "\n"
        << "header: " << (theHeader.Line.empty() ? "none" : theHeader.Line) << "\n"
        << "version: " << theHeader.Version << "\n";
  if (!theHeader.Producer.empty()) {
    anOut << "producer: " << theHeader.Producer << "\n";
  }
  anOut << CountsText(s) << "warnings: " << CountsByKind(theResult.Diagnostics) << "\n" << FirstPlacesText(theResult.Diagnostics);
  if (s.HasBox) {
    anOut << "bounding box: " << s.BoxMin.x << " " << s.BoxMin.y << " " << s.BoxMin.z << " .. " << s.BoxMax.x << " " << s.BoxMax.y
          << " " << s.BoxMax.z << " mm\n";
  } else {
    anOut << "bounding box: empty\n";
  }
  anOut << "unit coefficient: " << theResult.UnitCoefficient << " mm per file unit\n"
        << "read: " << theResult.ReadSeconds << " s, transfer: " << theResult.TransferSeconds << " s\n";
  return anOut.str();
}

// A negative Version becomes null, as do an empty header line, an empty producer and both corners
// of a missing box; the keys stay present.
std::string InfoJson(const JobResult& theResult, const FileHeader& theHeader)
{
  const ModelData_ModelStatistics& s = theResult.Statistics;
  std::ostringstream anOut;
  anOut << "{" << JsonShared(theResult) << ", \"version\": " << (theHeader.Version >= 0 ? std::to_string(theHeader.Version) : "null")
        << ", \"header\": " << JsonOptionalString(theHeader.Line) << ", \"producer\": " << JsonOptionalString(theHeader.Producer)
        << ", \"bbox_min\": " << JsonPoint(s, s.BoxMin) << ", \"bbox_max\": " << JsonPoint(s, s.BoxMax) << "}\n";
  return anOut.str();
}

std::string ConvertText(const JobResult& theResult)
{
  if (theResult.Skipped) {
    return "kept " + theResult.Output + ": it exists\n";
  }
  const ModelData_ModelStatistics& s = theResult.Statistics;
  std::ostringstream anOut;
  anOut << "wrote " << theResult.Output << ": " << s.Parts << " parts, " << s.Instances << " instances, " << s.Triangles
        << " triangles, " << s.Segments << " segments, " << s.Points << " points\n";
  return anOut.str();
}

// Unlike ConvertText, this gives a skipped job the full object, with "skipped" true and the
// figures as the result holds them.
std::string ConvertJson(const JobResult& theResult)
{
  std::ostringstream anOut;
  anOut << "{" << JsonShared(theResult) << ", \"output\": " << JsonString(theResult.Output)
        << ", \"skipped\": " << (theResult.Skipped ? "true" : "false") << ", \"bytes_out\": " << theResult.BytesOut
        << ", \"write_s\": " << JsonNumber(theResult.WriteSeconds) << "}\n";
  return anOut.str();
}

} // namespace tool
} // namespace tevra
