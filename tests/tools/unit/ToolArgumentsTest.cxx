/*
 * Checks how command-line words become options, values and positional arguments, and what is
 * refused. Each test builds a ToolArguments from a word list and the one shared option table, then
 * asks it for values by long option name. Refusals must surface as UsageError, either from the
 * constructor alone or from building and then reading a value.
 */
#include <ToolOptions.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tevra::tool::OptionSpec;
using tevra::tool::ToolArguments;
using tevra::tool::UsageError;

namespace {

// Each entry gives the long name, the short letter, whether a value follows and, for an alias, the
// option it stands for. An integer 0 means no short letter, while the character '0' is a real one,
// so -0 sets null.
const std::vector<OptionSpec> THE_SPECS = {{"force", 'f', false},   {"jobs", 'j', true},      {"unit", 0, true},
                                           {"verbose", 'v', false}, {"quiet", 'q', false},    {"null", '0', false},
                                           {"scale", 0, true},      {"old-force", 0, false, "force"}};

} // namespace

TEST(ToolArguments, LongShortAttachedAndPositional)
{
  // A lone dash is positional, and the double dash ends the options: the later --force stays a
  // plain word, so Has("force") is true only through -f.
  const ToolArguments anArguments({"a.wrl", "-f", "--jobs", "4", "--unit=mm", "-", "--", "--force", "b.wrl"}, THE_SPECS);
  EXPECT_TRUE(anArguments.Has("force"));
  EXPECT_EQ(anArguments.IntValue("jobs", 1, 0, 8), 4);
  EXPECT_EQ(anArguments.LengthValue("unit", tevra::tool::ToolLength()).Unit, tevra::Base_LengthUnit_Millimetre);
  EXPECT_EQ(anArguments.Positional(), (std::vector<std::string>{"a.wrl", "-", "--force", "b.wrl"}));

  const ToolArguments anAttached({"-j8"}, THE_SPECS);
  EXPECT_EQ(anAttached.IntValue("jobs", 1, 0, 8), 8);
  // With no words given, the second argument, 3, comes back as the default.
  EXPECT_EQ(ToolArguments({}, THE_SPECS).IntValue("jobs", 3, 0, 8), 3);

  // Short options combine; the first that takes a value takes the rest, or the next word.
  for (const std::vector<std::string>& aForms : std::vector<std::vector<std::string>>{{"-fj4"}, {"-fj", "4"}, {"-f", "-j4"}, {"-0fj4"}}) {
    const ToolArguments aCombined(aForms, THE_SPECS);
    EXPECT_TRUE(aCombined.Has("force")) << aForms.front();
    EXPECT_EQ(aCombined.IntValue("jobs", 1, 0, 8), 4) << aForms.front();
  }
  const ToolArguments aFlags({"-vq0"}, THE_SPECS);
  EXPECT_TRUE(aFlags.Has("verbose") && aFlags.Has("quiet") && aFlags.Has("null"));
  // An alias stands for its option.
  EXPECT_TRUE(ToolArguments({"--old-force"}, THE_SPECS).Has("force"));
}

TEST(ToolArguments, LengthsAndUnits)
{
  // A unit alone counts as one of it, and a bare number is in metres: 0.001 gives 1 mm.
  const struct
  {
    const char* Text;
    tevra::Base_LengthUnit Unit;
    double Millimetres;
  } THE_LENGTHS[] = {
    {"mm", tevra::Base_LengthUnit_Millimetre, 1.},  {"m", tevra::Base_LengthUnit_Metre, 1000.}, {"ft", tevra::Base_LengthUnit_Foot, 304.8},
    {"2.54mm", tevra::Base_LengthUnit_Millimetre, 2.54}, {"0.1in", tevra::Base_LengthUnit_Inch, 2.54},
    {"0.001", tevra::Base_LengthUnit_Metre, 1.},    {"5cm", tevra::Base_LengthUnit_Centimetre, 50.}, {"1e-3m", tevra::Base_LengthUnit_Metre, 1.},
  };
  for (const auto& aLength : THE_LENGTHS) {
    const tevra::tool::ToolLength aValue = ToolArguments({"--unit", aLength.Text}, THE_SPECS).LengthValue("unit", tevra::tool::ToolLength());
    EXPECT_EQ(aValue.Unit, aLength.Unit) << aLength.Text;
    EXPECT_NEAR(aValue.Millimetres, aLength.Millimetres, 1e-12) << aLength.Text;
  }
  // An empty or malformed value must throw, not fall back to the default length.
  for (const char* aRefused : {"parsec", "0", "-1mm", "2.54 mm", "xm", "inf", "nan", ""}) {
    EXPECT_THROW(ToolArguments({"--unit", aRefused}, THE_SPECS).LengthValue("unit", tevra::tool::ToolLength()), UsageError) << aRefused;
  }
  EXPECT_EQ(ToolArguments({"--scale", "2.5"}, THE_SPECS).PositiveValue("scale", 1.), 2.5);
  EXPECT_THROW(ToolArguments({"--scale", "0"}, THE_SPECS).PositiveValue("scale", 1.), UsageError);
}

TEST(ToolArguments, WhatDoesNotFitIsAUsageError)
{
  const std::vector<std::vector<std::string>> THE_REFUSED = {
    {"--frobnicate"}, {"-x"}, {"--jobs"}, {"--force=yes"}, {"-fj"},
  };
  for (const auto& anArguments : THE_REFUSED) {
    // No value is read here, so the constructor itself must throw.
    EXPECT_THROW(ToolArguments(anArguments, THE_SPECS), UsageError) << anArguments.front();
  }
  // The bounds 0 and 8 are inclusive: 8 passes in the first test, 9 is refused here.
  for (const char* aJobs : {"x", "9", "-1", "4x", ""}) {
    EXPECT_THROW(ToolArguments({"--jobs", aJobs}, THE_SPECS).IntValue("jobs", 1, 0, 8), UsageError) << aJobs;
  }
}
