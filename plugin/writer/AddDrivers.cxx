/*
 * Fills a driver table with one instance of each node driver, keyed by the type the driver itself
 * reports, which is how the formatter later finds the driver for a node's dynamic type.
 */
#include <writer/AddDrivers.hxx>

#include <writer/drivers/VRMLWM_AppearanceDriver.hxx>
#include <writer/drivers/VRMLWM_GroupDriver.hxx>
#include <writer/drivers/VRMLWM_ImageTextureDriver.hxx>
#include <writer/drivers/VRMLWM_IndexedFaceSetDriver.hxx>
#include <writer/drivers/VRMLWM_LineSetDriver.hxx>
#include <writer/drivers/VRMLWM_MaterialDriver.hxx>
#include <writer/drivers/VRMLWM_PointSetDriver.hxx>
#include <writer/drivers/VRMLWM_ShapeDriver.hxx>
#include <writer/drivers/VRMLWM_TransformDriver.hxx>
#include <writer/drivers/VRMLWM_ViewpointDriver.hxx>

namespace tevra {
namespace internal {

void AddDrivers(VRMLBase_WMDriverTable& theTable)
{
  // Handles own the drivers from creation, so if a later constructor throws, those already made
  // are released.
  const opencascade::handle<VRMLBase_WMDriver> aDrivers[] = {
    new VRMLWM_AppearanceDriver(),
    new VRMLWM_GroupDriver(),
    new VRMLWM_IndexedFaceSetDriver(),
    new VRMLWM_LineSetDriver(),
    new VRMLWM_MaterialDriver(),
    new VRMLWM_PointSetDriver(),
    new VRMLWM_ShapeDriver(),
    new VRMLWM_TransformDriver(),
    new VRMLWM_ViewpointDriver(),
    new VRMLWM_ImageTextureDriver(),
  };
  for (const auto& aDriver : aDrivers) {
    // The key comes from the driver, so a new kind needs only an entry in the list above.
    theTable.Bind(aDriver->NodeType(), aDriver);
  }
}

} // namespace internal
} // namespace tevra
