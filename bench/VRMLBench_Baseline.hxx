#ifndef VRMLBench_Baseline_HeaderFile
#define VRMLBench_Baseline_HeaderFile

#include <cstddef>
#include <string>

namespace tevra {
namespace internal {

//! The baseline of the reading benchmarks: every number of the file parsed with
//! fast_float on one thread, words and comments passed over. The file is mapped for the
//! time of the scan. theNumbers receives how many numbers were read; returns their sum, so
//! that nothing is optimised away. Throws std::runtime_error when the file cannot be mapped.
double VRMLBench_BaselineScan(const std::string& thePath, std::size_t& theNumbers);

} // namespace internal
} // namespace tevra

#endif
