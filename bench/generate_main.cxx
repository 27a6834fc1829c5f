// tevra-generate-vrml OUT MEGABYTES [SEED]: writes one generated VRML 2.0 file.

#include "VRMLBench_Generator.hxx"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT MEGABYTES [SEED]\n", argv[0]);
    return 2;
  }
  const std::size_t aBytes = std::strtoull(argv[2], nullptr, 10) * 1024 * 1024;
  const uint64_t aSeed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20240601;
  try {
    const tevra::internal::VRMLBench_Statistics aStats = tevra::internal::VRMLBench_Generate(argv[1], aBytes, aSeed);
    std::printf("%zu bytes, %zu face sets, %zu USE, %zu points, %zu indices\n", aStats.Bytes, aStats.Shapes, aStats.Uses,
                aStats.Points, aStats.Indices);
  } catch (const std::exception& anError) {
    std::fprintf(stderr, "%s\n", anError.what());
    return 1;
  }
  return 0;
}
