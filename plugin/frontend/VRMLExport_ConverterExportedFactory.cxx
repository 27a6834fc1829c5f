/*
 * Makes a new converter factory on each call and keeps no pointer to it.
 */
#include <frontend/VRMLExport_ConverterExportedFactory.hxx>

extern "C" tevra::Base_ConverterExportedFactory* CreateConverterFactory()
{
  return new tevra::VRMLExport_ConverterExportedFactory();
}
