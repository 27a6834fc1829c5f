// tevra-generate-vrml OUT MEGABYTES [SEED] [VERSION]: writes one generated VRML 2.0 file (or,
// with VERSION 1, a VRML 1.0 one).

#include "VRMLBench_Generator.hxx"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT MEGABYTES [SEED] [VERSION]\n", argv[0]);
    return 2;
  }
  const std::size_t aBytes = std::strtoull(argv[2], nullptr, 10) * 1024 * 1024;
  const uint64_t aSeed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20240601;
  try {
    const bool isVersion1 = argc > 4 && std::atoi(argv[4]) == 1;
    const tevra::internal::VRMLBench_Statistics aStats = isVersion1 ? tevra::internal::VRMLBench_GenerateVersion1(argv[1], aBytes, aSeed)
                                                                    : tevra::internal::VRMLBench_Generate(argv[1], aBytes, aSeed);
    std::printf("%zu bytes, %zu face sets, %zu USE, %zu points, %zu indices\n", aStats.Bytes, aStats.Shapes, aStats.Uses,
                aStats.Points, aStats.Indices);
  } catch (const std::exception& anError) {
    std::fprintf(stderr, "%s\n", anError.what());
    return 1;
  }
  return 0;
}
