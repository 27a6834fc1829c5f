/*
 * Holds what the reading commands share on their command line: the option table, its help text,
 * and the functions that turn parsed arguments into reader settings, a verbosity and a thread
 * limit. A command passes the table to ToolArguments first and then hands the parsed result to
 * these functions. Ranges and defaults stand both in the help text and in the code, so a change to
 * one needs the other.
 */
#include "CommonOptions.hxx"

namespace tevra {
namespace tool {

const char* const THE_READING_OPTIONS_HELP =
  "  --unit U                 length unit of the files read: mm, cm, m (the default, as VRML\n"
  "                           says), in, ft, or a length such as 2.54mm, 0.1in or 0.001\n"
  "                           (a bare number is in metres)\n"
  "  --scale F                multiply every length read by F\n"
  "  --segments N             segments around tessellated boxes, cones, cylinders and spheres\n"
  "                           (3 to 2048, default 32)\n"
  "  --allow-outside          use texture and inline files outside the folder of the file\n"
  "                           read (absolute paths, \"..\"); off by default, as a file may\n"
  "                           name any file (--allow-outside-textures is the old name)\n"
  "  --threads N              use at most N threads to read and convert each file (default\n"
  "                           and 0: all cores; 1 gives the one-thread reading)\n"
  "  --files-from LIST        the inputs, one path a line (blank lines and lines that begin\n"
  "                           with # are passed over); - reads standard input\n"
  "  -0, --null               the list's paths end with a NUL byte (find -print0)\n"
  "  --json                   one JSON object per file on standard output\n"
  "  --strict                 exit with 1 when a file read has any warning: something of it\n"
  "                           does not reach the model (a convert still writes the output)\n"
  "  -v, --verbose            print every warning (with its line and column)\n"
  "  -q, --quiet              print errors only\n"
  "  -h, --help               show this text\n";

std::vector<OptionSpec> ReadingOptions()
{
  // Each row gives the long name, the short letter (0 for none) and whether a value follows. A
  // fourth entry names the option that an old spelling stands for, so the code asks for
  // "allow-outside" alone.
  return {
    {"unit", 0, true},
    {"scale", 0, true},
    {"segments", 0, true},
    {"allow-outside", 0, false},
    {"allow-outside-textures", 0, false, "allow-outside"},
    {"threads", 0, true},
    {"files-from", 0, true},
    {"null", '0', false},
    {"json", 0, false},
    {"strict", 0, false},
    {"verbose", 'v', false},
    {"quiet", 'q', false},
    {"help", 'h', false},
  };
}

ReadSettings ReadSettingsOf(const ToolArguments& theArguments)
{
  ReadSettings aSettings;
  const ToolLength aUnit = theArguments.LengthValue("unit", ToolLength());
  aSettings.Unit = aUnit.Unit;
  // Millimetres per unit of the file, with the scale folded in: --unit in with --scale 2 gives
  // 25.4 * 2 = 50.8.
  aSettings.UnitCoefficient = aUnit.Millimetres * theArguments.PositiveValue("scale", 1.);
  aSettings.Segments = theArguments.IntValue("segments", 32, 3, 2048);
  aSettings.AllowOutside = theArguments.Has("allow-outside");
  return aSettings;
}

ThreadLimit::ThreadLimit(const ToolArguments& theArguments)
{
  const int aThreads = theArguments.IntValue("threads", 0, 0, 1024);
  if (aThreads != 0) { // 0: every core, as without the option
    // The limit holds for as long as this object lives, so the caller must keep the ThreadLimit
    // until its work is done.
    myControl = std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(aThreads));
  }
}

Verbosity VerbosityOf(const ToolArguments& theArguments)
{
  // Checked before either is looked at alone, as quiet would otherwise win silently.
  if (theArguments.Has("quiet") && theArguments.Has("verbose")) {
    throw UsageError("--quiet and --verbose do not go together");
  }
  if (theArguments.Has("quiet")) {
    return Verbosity::Quiet;
  }
  return theArguments.Has("verbose") ? Verbosity::Verbose : Verbosity::Normal;
}

} // namespace tool
} // namespace tevra
