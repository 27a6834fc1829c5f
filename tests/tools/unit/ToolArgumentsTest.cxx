/*
 * Builds ToolArguments from word lists and a small option table, then reads the values back by
 * option name. Unknown or malformed options must throw from the constructor, while the value
 * getters check numbers and units.
 */
#include <ToolOptions.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tevra::tool::OptionSpec;
using tevra::tool::ToolArguments;
using tevra::tool::UsageError;

namespace {

// Each entry holds the long name, the short letter (0 for none) and whether a value follows.
const std::vector<OptionSpec> THE_SPECS = {{"force", 'f', false}, {"jobs", 'j', true}, {"unit", 0, true}};

} // namespace

TEST(ToolArguments, LongShortAttachedAndPositional)
{
  // `-f` alone sets force: the `--` ends the options, so the later `--force` is positional, as is
  // a single `-`.
  const ToolArguments anArguments({"a.wrl", "-f", "--jobs", "4", "--unit=mm", "-", "--", "--force", "b.wrl"}, THE_SPECS);
  EXPECT_TRUE(anArguments.Has("force"));
  EXPECT_EQ(anArguments.IntValue("jobs", 1, 0, 8), 4);
  EXPECT_EQ(anArguments.UnitValue("unit", tevra::Base_LengthUnit_Metre), tevra::Base_LengthUnit_Millimetre);
  EXPECT_EQ(anArguments.Positional(), (std::vector<std::string>{"a.wrl", "-", "--force", "b.wrl"}));

  const ToolArguments anAttached({"-j8"}, THE_SPECS);
  EXPECT_EQ(anAttached.IntValue("jobs", 1, 0, 8), 8);
  // An absent option gives the default, 3.
  EXPECT_EQ(ToolArguments({}, THE_SPECS).IntValue("jobs", 3, 0, 8), 3);
}

TEST(ToolArguments, WhatDoesNotFitIsAUsageError)
{
  // `-fj` fails because force takes no value, unlike `-j8`.
  const std::vector<std::vector<std::string>> THE_REFUSED = {
    {"--frobnicate"}, {"-x"}, {"--jobs"}, {"--force=yes"}, {"-fj"},
  };
  for (const auto& anArguments : THE_REFUSED) {
    EXPECT_THROW(ToolArguments(anArguments, THE_SPECS), UsageError) << anArguments.front();
  }
  for (const char* aJobs : {"x", "9", "-1", "4x", ""}) {
    EXPECT_THROW(ToolArguments({"--jobs", aJobs}, THE_SPECS).IntValue("jobs", 1, 0, 8), UsageError) << aJobs;
  }
  EXPECT_THROW(ToolArguments({"--unit", "parsec"}, THE_SPECS).UnitValue("unit", tevra::Base_LengthUnit_Metre), UsageError);
}
