#ifndef Python_Model_HeaderFile
#define Python_Model_HeaderFile

#include <Base_ReadDiagnostics.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyShape.hxx>
#include <ModelData_Transformation.hxx>

#include <memory>
#include <string>
#include <vector>

namespace tevra {
namespace python {

//! One placement of a part in world space: the transformations of every instance above it
//! composed.
struct Python_Placement
{
  std::size_t Part = 0;                    //!< index in Python_Model::Parts()
  ModelData_Transformation Transformation; //!< from the part's coordinates to the world's
  std::string Name;                        //!< of the instance placing it, else of the part, else of what lies above
};

//! What the module's Model holds: the model a read or from_arrays made, what the read
//! reported, and what is worked out from the model the first time it is asked for (the
//! parts, their placements, the appearances, the statistics). The model is not changed
//! after it is made: the arrays handed out as views never move.
class Python_Model
{
public:
  explicit Python_Model(const ModelData_Model& theModel) : myModel(theModel) {}

  const ModelData_Model& Model() const noexcept { return myModel; }

  //! Of the read that made the model; empty for a model made from arrays.
  std::string Path;
  Base_ReadDiagnostics Diagnostics;
  std::vector<std::string> Messages; //!< the warnings the read logged
  int Version = -1;                  //!< of the file's header line

  //! Every part once, in the order of their first placement.
  const std::vector<opencascade::handle<ModelData_Part>>& Parts();
  //! Every placement of a part; ValueError past THE_PLACEMENT_LIMIT (a small file may
  //! share a part 2^40 times), found before any is made.
  const std::vector<Python_Placement>& Placements();
  //! Every appearance once: of the parts, then of their shapes.
  const std::vector<opencascade::handle<ModelData_Appearance>>& Appearances();
  const ModelData_ModelStatistics& Statistics();

  //! The most placements Placements() lists.
  static constexpr std::size_t THE_PLACEMENT_LIMIT = std::size_t(1) << 22;

  //! Calls theFunction(a, b) with the point indices of each segment of theLines, polyline
  //! after polyline; a count past the points ends the walk.
  template <class Function>
  static void ForEachSegment(const ModelData_PolyLineSet& theLines, Function theFunction)
  {
    const std::size_t aSize = theLines.Points().size();
    std::size_t aFirst = 0;
    for (const int32_t aCount : theLines.VertexCounts()) {
      const std::size_t anEnd = aFirst + (aCount > 0 ? std::size_t(aCount) : 0);
      for (std::size_t i = aFirst; i + 1 < anEnd && i + 1 < aSize; ++i) {
        theFunction(i, i + 1);
      }
      aFirst = anEnd;
    }
  }

  //! The segments ForEachSegment gives.
  static std::size_t NbSegments(const ModelData_PolyLineSet& theLines)
  {
    std::size_t aCount = 0;
    ForEachSegment(theLines, [&](std::size_t, std::size_t) { ++aCount; });
    return aCount;
  }

  //! The shapes of a part: those of its first representation.
  static const ModelData_PolyRepresentation::ShapeList& ShapesOf(const ModelData_Part& thePart);
  //! The appearance that holds for a shape: its own, else its part's; null for none.
  static const opencascade::handle<ModelData_Appearance>& AppearanceOf(const ModelData_PolyShape& theShape, const ModelData_Part& thePart);

private:
  void FindParts();

  ModelData_Model myModel;
  bool myHasParts = false;
  std::vector<opencascade::handle<ModelData_Part>> myParts;
  std::vector<opencascade::handle<ModelData_Appearance>> myAppearances;
  std::unique_ptr<std::vector<Python_Placement>> myPlacements;
  std::unique_ptr<ModelData_ModelStatistics> myStatistics;
};

} // namespace python
} // namespace tevra

#endif
