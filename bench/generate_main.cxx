// tevra-generate-vrml OUT MEGABYTES [SEED] [--eda | --v1]: writes one generated VRML 2.0
// file, of large arrays, or with --eda of many small shapes as board exports write them;
// with --v1 the large arrays as a VRML 1.0 file.
// tevra-generate-vrml --eda-collection DIR COUNT [SEED]: COUNT small part files of the
// board shape, 2 to 40 KB each, in a few folders below DIR, as a library of EDA models.

#include "VRMLBench_EdaGenerator.hxx"
#include "VRMLBench_Generator.hxx"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

namespace {

int GenerateCollection(const char* theFolder, std::size_t theCount, uint64_t theSeed)
{
  std::size_t aBytes = 0;
  for (std::size_t i = 0; i < theCount; ++i) {
    const std::filesystem::path aFolder = std::filesystem::path(theFolder) / ("library" + std::to_string(i % 4)) / ("package" + std::to_string(i % 7));
    std::filesystem::create_directories(aFolder);
    const std::size_t aSize = 2048 + (theSeed + i * 7919) % 38912;
    aBytes += tevra::internal::VRMLBench_GenerateEda((aFolder / ("part" + std::to_string(i) + ".wrl")).string(), aSize, theSeed + i).Bytes;
  }
  std::printf("%zu files, %zu bytes\n", theCount, aBytes);
  return 0;
}

} // namespace

int main(int argc, char** argv)
{
  if (argc >= 4 && std::strcmp(argv[1], "--eda-collection") == 0) {
    try {
      return GenerateCollection(argv[2], std::strtoull(argv[3], nullptr, 10), argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 20240601);
    } catch (const std::exception& anError) {
      std::fprintf(stderr, "%s\n", anError.what());
      return 1;
    }
  }
  bool isEda = false;
  bool isVersion1 = false;
  const char* anArgs[3] = {nullptr, nullptr, nullptr};
  int aCount = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--eda") == 0) {
      isEda = true;
    } else if (std::strcmp(argv[i], "--v1") == 0) {
      isVersion1 = true;
    } else if (aCount < 3) {
      anArgs[aCount++] = argv[i];
    }
  }
  if (aCount < 2) {
    std::fprintf(stderr, "usage: %s OUT MEGABYTES [SEED] [--eda | --v1]\n       %s --eda-collection DIR COUNT [SEED]\n", argv[0], argv[0]);
    return 2;
  }
  const std::size_t aBytes = std::strtoull(anArgs[1], nullptr, 10) * 1024 * 1024;
  const uint64_t aSeed = aCount > 2 ? std::strtoull(anArgs[2], nullptr, 10) : 20240601;
  try {
    if (isEda) {
      const tevra::internal::VRMLBench_EdaStatistics aStats = tevra::internal::VRMLBench_GenerateEda(anArgs[0], aBytes, aSeed);
      std::printf("%zu bytes, %zu parts, %zu shapes, %zu USE, %zu points, %zu indices, %zu triangles\n", aStats.Bytes, aStats.Parts,
                  aStats.Shapes, aStats.Uses, aStats.Points, aStats.Indices, aStats.Triangles);
    } else {
      const tevra::internal::VRMLBench_Statistics aStats = isVersion1 ? tevra::internal::VRMLBench_GenerateVersion1(anArgs[0], aBytes, aSeed)
                                                                      : tevra::internal::VRMLBench_Generate(anArgs[0], aBytes, aSeed);
      std::printf("%zu bytes, %zu face sets, %zu USE, %zu points, %zu indices\n", aStats.Bytes, aStats.Shapes, aStats.Uses,
                  aStats.Points, aStats.Indices);
    }
  } catch (const std::exception& anError) {
    std::fprintf(stderr, "%s\n", anError.what());
    return 1;
  }
  return 0;
}
