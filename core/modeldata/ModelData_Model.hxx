#ifndef ModelData_Model_HeaderFile
#define ModelData_Model_HeaderFile

namespace tevra {

//! What a reader's Transfer fills. (Placeholder until the model lands.)
class ModelData_Model
{
public:
  ModelData_Model() = default;
};

} // namespace tevra

#endif
