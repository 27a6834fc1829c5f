#ifndef ModelCounts_HeaderFile
#define ModelCounts_HeaderFile

#include <ModelData_Model.hxx>

namespace hostile {

//! The geometry of a model as placed (a part placed twice counts twice).
struct ModelCounts
{
  long Parts = 0;
  long Triangles = 0;
  long Segments = 0;
  long Points = 0;
};

ModelCounts Count(const tevra::ModelData_Model& theModel);

} // namespace hostile

#endif
