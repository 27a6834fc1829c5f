#include "ToolRun.hxx"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace pt = boost::property_tree;

//! Runs `info --json` and parses stdout, which must be one JSON object.
pt::ptree InfoJson(const std::string& thePath, int theExpectedCode)
{
  const ToolRun aRun = RunTool("info --json '" + thePath + "'", " 2>/dev/null");
  EXPECT_EQ(aRun.ExitCode, theExpectedCode) << aRun.Output;
  pt::ptree aTree;
  std::istringstream anInput(aRun.Output);
  EXPECT_NO_THROW(pt::read_json(anInput, aTree)) << aRun.Output;
  return aTree;
}

std::vector<double> Point(const pt::ptree& theTree, const std::string& theKey)
{
  std::vector<double> aResult;
  for (const auto& anEntry : theTree.get_child(theKey)) {
    aResult.push_back(anEntry.second.get_value<double>());
  }
  return aResult;
}

} // namespace

TEST(ToolInfoJson, ReportsTheModelStatistics)
{
  const std::string aPath = std::string(TEVRA_FIXTURES_DIR) + "/model/shared.wrl";
  const pt::ptree aTree = InfoJson(aPath, 0);
  const std::vector<std::string> aKeys = {"file", "ok", "version", "shapes", "parts", "instances", "triangles",
                                          "unique_triangles", "normal_triangles", "color_triangles", "textured_triangles",
                                          "segments", "points", "materials", "textures",
                                          "dropped_indices", "bbox_min", "bbox_max", "read_s", "transfer_s"};
  for (const std::string& aKey : aKeys) {
    EXPECT_EQ(aTree.count(aKey), 1u) << aKey;
  }
  EXPECT_EQ(aTree.get<std::string>("file"), aPath);
  EXPECT_EQ(aTree.get<std::string>("ok"), "true");
  EXPECT_EQ(aTree.count("error"), 0u);
  EXPECT_EQ(aTree.get<int>("version"), 2);
  // The box shape is placed twice: its triangles count twice as placed, once as unique.
  EXPECT_EQ(aTree.get<int>("parts"), 3);
  EXPECT_EQ(aTree.get<int>("triangles"), 24);
  EXPECT_EQ(aTree.get<int>("unique_triangles"), 12);
  EXPECT_EQ(aTree.get<int>("normal_triangles"), 24); // a box has normals and texture coordinates
  EXPECT_EQ(aTree.get<int>("color_triangles"), 0);
  EXPECT_EQ(aTree.get<int>("textured_triangles"), 24);
  EXPECT_EQ(aTree.get<int>("segments"), 2);
  EXPECT_EQ(aTree.get<int>("points"), 2);
  EXPECT_EQ(aTree.get<int>("materials"), 1);
  EXPECT_EQ(aTree.get<int>("textures"), 0);
  EXPECT_EQ(aTree.get<int>("dropped_indices"), 0);
  // x from -1 to 5 (the second box moved by 4), y from -5 to 5 (the points), in any length unit.
  const std::vector<double> aMin = Point(aTree, "bbox_min"), aMax = Point(aTree, "bbox_max");
  ASSERT_EQ(aMin.size(), 3u);
  ASSERT_EQ(aMax.size(), 3u);
  EXPECT_NEAR((aMax[0] - aMin[0]) / (aMax[1] - aMin[1]), 0.6, 1e-12);
  EXPECT_NEAR(aMin[0] / aMax[0], -0.2, 1e-12);
  EXPECT_GE(aTree.get<double>("read_s"), 0.);
}

TEST(ToolInfoJson, FailureGivesTheLoggedMessage)
{
  const std::string aPath = std::string(TEVRA_FIXTURES_DIR) + "/model/missing.wrl";
  const pt::ptree aTree = InfoJson(aPath, 1);
  EXPECT_EQ(aTree.get<std::string>("ok"), "false");
  EXPECT_EQ(aTree.get<std::string>("error"), aPath + ": no such file");
  EXPECT_EQ(aTree.get<std::string>("bbox_min"), "null");
}

TEST(ToolInfoJson, EscapesTheFileName)
{
  const tevra::test::TempFolder aFolder("tevra-info");
  const std::string aPath = (aFolder.Path() / "we\"ird\\na\tme.wrl").string();
  std::filesystem::copy_file(std::string(TEVRA_FIXTURES_DIR) + "/samples/cube.wrl", aPath, std::filesystem::copy_options::overwrite_existing);
  const pt::ptree aTree = InfoJson(aPath, 0);
  EXPECT_EQ(aTree.get<std::string>("file"), aPath);
  EXPECT_EQ(aTree.get<int>("triangles"), 12);
}
