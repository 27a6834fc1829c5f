#ifndef VRMLExport_ConverterExportedFactory_HeaderFile
#define VRMLExport_ConverterExportedFactory_HeaderFile

#include <Base_ReaderWriterExportedFactory.hxx>
#include <frontend/VRMLBase_FileFormatRecognizer.hxx>
#include <frontend/VRML_Export.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_ReaderParameters.hxx>
#include <frontend/VRML_ReaderParametersImpl.hxx>
#include <frontend/VRML_Writer.hxx>
#include <frontend/VRML_WriterParameters.hxx>
#include <frontend/VRML_WriterParametersImpl.hxx>

namespace tevra {

//! What the converter framework gets from this plug-in: recognises ".wrl", creates
//! VRML readers and writers sharing its default parameters, and exchanges reader
//! parameters as binary archives.
class VRMLExport_ConverterExportedFactory : public Base_ReaderWriterExportedFactory<VRML_Reader,
                                                                                    VRML_ReaderParameters,
                                                                                    VRML_ReaderParametersImpl,
                                                                                    VRML_Writer,
                                                                                    VRML_WriterParameters,
                                                                                    VRML_WriterParametersImpl,
                                                                                    VRMLBase_FileFormatRecognizer>
{};

} // namespace tevra

//! The plug-in's entry point: a new factory, owned by the caller (delete it through its
//! virtual destructor).
extern "C" TEVRA_VRML_EXPORT tevra::Base_ConverterExportedFactory* CreateConverterFactory();

#endif
