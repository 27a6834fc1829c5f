#ifndef X3DGrouping_Switch_HeaderFile
#define X3DGrouping_Switch_HeaderFile

#include "Base_Export.hxx"
#include "X3DGrouping_X3DGroupingNode.hxx"
#include <cstdint>

namespace tevra {
//! A group of which only the chosen child is shown.
class TEVRA_CORE_EXPORT X3DGrouping_Switch : public X3DGrouping_X3DGroupingNode
{
  DEFINE_STANDARD_RTTIEXT(X3DGrouping_Switch, X3DGrouping_X3DGroupingNode)

public:
  X3DGrouping_Switch();
  ~X3DGrouping_Switch() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  //! index of the chosen child; -1 is none
  int32_t& WhichChoice() { return myWhichChoice; }
  int32_t WhichChoice() const { return myWhichChoice; }

private:
  int32_t myWhichChoice{-1};
};

} // namespace tevra

#endif
