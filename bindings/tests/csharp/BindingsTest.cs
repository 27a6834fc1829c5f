// The C# binding on Mono: read, transfer, statistics, writer parameters, write and read
// back; the logged message of a failed read; null arguments; non-ASCII paths; and the raw
// entry points called as a P/Invoke caller of the library would.
//
//   mono BindingsTest.exe FIXTURES_DIR      (TevraVRML.dll on MONO_PATH)

using System;
using System.IO;
using System.Runtime.InteropServices;
using System.Text;
using tevra;

public static class BindingsTest
{
  static int passed;
  static int failed;

  static void Check(bool theCondition, string theWhat)
  {
    if (theCondition) {
      ++passed;
    } else {
      ++failed;
      Console.WriteLine("FAILED: " + theWhat);
    }
  }

  static void CheckNear(double theValue, double theExpected, string theWhat)
  {
    Check(Math.Abs(theValue - theExpected) < 1e-6, theWhat + ": " + theValue + " (expected " + theExpected + ")");
  }

  // The statistics of what the reader read from thePath, or null when it could not.
  static ModelData_ModelStatistics ReadStatistics(VRML_Reader theReader, string thePath)
  {
    using (var aModel = new ModelData_Model()) {
      if (!theReader.ReadFile(thePath) || !theReader.Transfer(aModel)) {
        return null;
      }
      return ModelData_ModelStatistics.Compute(aModel);
    }
  }

  // The sample cube: one part of 12 triangles, a material, 1 m wide and lifted by 0.5 m.
  static void CheckCube(ModelData_ModelStatistics theStatistics, double theMillimetresPerMetre, string theWhat)
  {
    Check(theStatistics != null, theWhat + ": read and transferred");
    if (theStatistics == null) {
      return;
    }
    Check(theStatistics.Parts == 1, theWhat + ": parts " + theStatistics.Parts);
    Check(theStatistics.Triangles == 12, theWhat + ": triangles " + theStatistics.Triangles);
    Check(theStatistics.Materials == 1, theWhat + ": materials " + theStatistics.Materials);
    Check(theStatistics.HasBox, theWhat + ": has a box");
    CheckNear(theStatistics.BoxMin.y, 0.0, theWhat + ": box bottom");
    CheckNear(theStatistics.BoxMax.y, theMillimetresPerMetre, theWhat + ": box top");
    CheckNear(theStatistics.BoxMax.x - theStatistics.BoxMin.x, theMillimetresPerMetre, theWhat + ": box width");
  }

  static void ReadTransferWriteReadBack(string theFixtures, string theFolder)
  {
    string aCube = Path.Combine(theFixtures, "samples", "cube.wrl");
    using (var aReader = new VRML_Reader())
    using (var aModel = new ModelData_Model()) {
      Check(aReader.ReadFile(aCube), "ReadFile of the sample");
      Check(aReader.Transfer(aModel), "Transfer of the sample");
      Check(!aModel.IsEmpty() && aModel.NbRoots() == 1, "the model has one root");
      CheckNear(aModel.OriginalUnitCoefficient(), 1000.0, "source units recorded");
      CheckCube(ModelData_ModelStatistics.Compute(aModel), 1000.0, "sample");

      using (var aWriter = new VRML_Writer())
      using (var aParameters = aWriter.Parameters()) {
        Check(!aWriter.WriteFile(Path.Combine(theFolder, "early.wrl")), "WriteFile before Transfer is false");
        Check(!aParameters.SaveViewpoint(), "SaveViewpoint is off by default");
        aParameters.SetSaveViewpoint(true);
        Check(aWriter.Parameters().SaveViewpoint(), "SaveViewpoint set through a parameters copy is the writer's");
        Check(aWriter.Transfer(aModel), "writer Transfer");

        string aWritten = Path.Combine(theFolder, "Würfel-立方体.wrl");
        Check(aWriter.WriteFile(aWritten), "WriteFile to a non-ASCII path");
        Check(File.Exists(aWritten), "the file has the non-ASCII name");
        string aText = File.ReadAllText(aWritten, Encoding.UTF8);
        Check(aText.StartsWith("#VRML V2.0 utf8") && aText.Contains("Viewpoint"), "the written file holds the viewpoint");
        CheckCube(ReadStatistics(aReader, aWritten), 1000.0, "written and read back");
      }
    }
  }

  static void ParametersAreShared(string theFixtures)
  {
    string aCube = Path.Combine(theFixtures, "samples", "cube.wrl");
    using (var aReader = new VRML_Reader()) {
      using (var aParameters = aReader.Parameters()) {
        Check(aParameters.LengthUnit() == Base_LengthUnit.Metre, "reader length unit is metres by default");
        aParameters.SetLengthUnit(Base_LengthUnit.Centimetre);
      }
      using (var aParameters = aReader.Parameters()) {
        Check(aParameters.LengthUnit() == Base_LengthUnit.Centimetre, "a change through a copy is the reader's");
        CheckNear(aParameters.UnitCoef(), 10.0, "unit coefficient follows the unit");
      }
      CheckCube(ReadStatistics(aReader, aCube), 10.0, "read in centimetres");

      using (var aGiven = new VRML_ReaderParameters()) {
        aReader.SetParameters(aGiven);
        aGiven.SetLengthUnit(Base_LengthUnit.Millimetre);
        using (var aParameters = aReader.Parameters()) {
          Check(aParameters.LengthUnit() == Base_LengthUnit.Millimetre, "SetParameters shares the given values");
        }
      }
    }
  }

  static string NullArgumentMessage(Action theCall)
  {
    try {
      theCall();
    } catch (ArgumentNullException anError) {
      return anError.Message;
    }
    return null;
  }

  static void NullArguments()
  {
    using (var aReader = new VRML_Reader()) {
      using (var aParameters = aReader.Parameters()) {
        aParameters.SetLengthUnit(Base_LengthUnit.Inch);
      }
      string aMessage = NullArgumentMessage(() => aReader.SetParameters(null));
      Check(aMessage == "tevra::VRML_ReaderParameters & is null", "reader SetParameters(null) message: " + aMessage);
      using (var aParameters = aReader.Parameters()) {
        Check(aParameters.LengthUnit() == Base_LengthUnit.Inch, "reader parameters unchanged after SetParameters(null)");
      }
      aMessage = NullArgumentMessage(() => aReader.ReadFile(null));
      Check(aMessage == "null string", "ReadFile(null) message: " + aMessage);
    }
    using (var aWriter = new VRML_Writer()) {
      using (var aParameters = aWriter.Parameters()) {
        aParameters.SetSaveViewpoint(true);
      }
      string aMessage = NullArgumentMessage(() => aWriter.SetParameters(null));
      Check(aMessage == "tevra::VRML_WriterParameters & is null", "writer SetParameters(null) message: " + aMessage);
      using (var aParameters = aWriter.Parameters()) {
        Check(aParameters.SaveViewpoint(), "writer parameters unchanged after SetParameters(null)");
      }
    }
  }

  static void FailedReadsAndTheirMessages(string theFixtures, string theFolder)
  {
    using (var aReader = new VRML_Reader())
    using (var aLog = new Base_ScopedLogCapture()) {
      string aMissing = Path.Combine(theFolder, "nicht-da-ü.wrl");
      Check(!aReader.ReadFile(aMissing), "a missing file gives false");
      Check(aLog.Size() == 2 && aLog.Text(0) == "Could not open a stream", "missing file message: " + aLog.Text(0));
      Check(aLog.LastText() == aMissing + ": no such file", "missing file reason: " + aLog.LastText());

      // The path comes back in the message: UTF-16 both ways.
      string aBroken = Path.Combine(theFolder, "kaputt-ö-破.wrl");
      File.Copy(Path.Combine(theFixtures, "frontend", "stray_brace.wrl"), aBroken);
      aLog.Clear();
      Check(!aReader.ReadFile(aBroken), "a stray brace gives false");
      string aText = aLog.Text(0);
      Check(aText == "Failed to decode file " + aBroken + " due to: Invalid source", "parse error message: " + aText);
      Check(aLog.LastText().StartsWith(aBroken + ":3:5: ", StringComparison.Ordinal), "parse error location: " + aLog.LastText());
      Check(aLog.Size() == 2 && aLog.Level(0) == (int)Base_LogLevel.Error, "two messages at the error level");

      // The path crosses with its length: a NUL does not cut it down to an existing file.
      string aCube = Path.Combine(theFolder, "cube.wrl");
      File.Copy(Path.Combine(theFixtures, "samples", "cube.wrl"), aCube);
      Check(aReader.ReadFile(aCube), "the copied sample reads");
      Check(!aReader.ReadFile(aCube + "\u0000.txt"), "a path with a NUL inside names no file");

      bool aRaised = false;
      try {
        aLog.Text(aLog.Size());
      } catch (IndexOutOfRangeException) {
        aRaised = true;
      }
      Check(aRaised, "a C++ out_of_range arrives as IndexOutOfRangeException");
    }
  }

  // A texture url that leaves the file's folder is followed only while allowed.
  static void OutsidePaths(string theFolder)
  {
    string aScene = Path.Combine(theFolder, "scene");
    Directory.CreateDirectory(aScene);
    File.WriteAllText(Path.Combine(theFolder, "secret.png"), "not an image");
    string aFile = Path.Combine(aScene, "outside.wrl");
    File.WriteAllText(aFile, "#VRML V2.0 utf8\nShape { appearance Appearance { texture ImageTexture { url \"../secret.png\" } }"
                             + " geometry Box { } }\n");
    using (var aReader = new VRML_Reader())
    using (var aLog = new Base_ScopedLogCapture()) {
      using (var aParameters = aReader.Parameters()) {
        Check(aParameters.FollowOutsidePaths() && aParameters.ReadInlines(), "outside paths and inlines followed by default");
      }
      var aStatistics = ReadStatistics(aReader, aFile);
      Check(aStatistics != null && aStatistics.Textures == 1 && aReader.NbWarnings() == 0, "allowed: the texture is taken");
      // the box brings its normals and texture coordinates; it has no colours
      Check(aStatistics != null && aStatistics.NormalTriangles == 12 && aStatistics.TexturedTriangles == 12
              && aStatistics.ColorTriangles == 0, "the triangles' attributes are counted");
      using (var aParameters = aReader.Parameters()) {
        aParameters.SetFollowOutsidePaths(false);
      }
      aStatistics = ReadStatistics(aReader, aFile);
      Check(aStatistics != null && aStatistics.Textures == 0, "refused: no texture");
      Check(aReader.NbWarnings("path outside the file's folder") == 1 && aReader.NbWarnings() == 1, "refused: one warning of its kind");
    }
  }

  // The entry points as any P/Invoke caller sees them: a boolean crosses as a 32-bit value.
  [DllImport("TevraVRMLCSharp")] static extern IntPtr CSharp_tevra_new_VRML_WriterParameters();
  [DllImport("TevraVRMLCSharp")] static extern void CSharp_tevra_VRML_WriterParameters_SetSaveViewpoint(IntPtr theParameters, uint theValue);
  [DllImport("TevraVRMLCSharp")] static extern uint CSharp_tevra_VRML_WriterParameters_SaveViewpoint(IntPtr theParameters);
  [DllImport("TevraVRMLCSharp")] static extern IntPtr CSharp_tevra_VRML_WriterParameters_SWIGUpcast(IntPtr theParameters);
  [DllImport("TevraVRMLCSharp")] static extern void CSharp_tevra_delete_VRML_WriterParameters(IntPtr theParameters);

  static void RawEntryPoints()
  {
    IntPtr aParameters = CSharp_tevra_new_VRML_WriterParameters();
    Check(aParameters != IntPtr.Zero, "new writer parameters");
    CSharp_tevra_VRML_WriterParameters_SetSaveViewpoint(aParameters, 2);
    Check(CSharp_tevra_VRML_WriterParameters_SaveViewpoint(aParameters) == 1, "SetSaveViewpoint with 2 stores true");
    CSharp_tevra_VRML_WriterParameters_SetSaveViewpoint(aParameters, 0);
    Check(CSharp_tevra_VRML_WriterParameters_SaveViewpoint(aParameters) == 0, "SetSaveViewpoint with 0 stores false");
    Check(CSharp_tevra_VRML_WriterParameters_SWIGUpcast(aParameters) == aParameters, "the upcast keeps the address");
    CSharp_tevra_delete_VRML_WriterParameters(aParameters);
  }

  public static int Main(string[] theArguments)
  {
    string aFixtures = theArguments[0];
    string aFolder = Path.Combine(Path.GetTempPath(), "tevra-bindings-cs-" + System.Diagnostics.Process.GetCurrentProcess().Id);
    if (Directory.Exists(aFolder)) {
      Directory.Delete(aFolder, true);
    }
    Directory.CreateDirectory(aFolder);
    try {
      ReadTransferWriteReadBack(aFixtures, aFolder);
      ParametersAreShared(aFixtures);
      NullArguments();
      FailedReadsAndTheirMessages(aFixtures, aFolder);
      OutsidePaths(aFolder);
      RawEntryPoints();
      string aVersion = typeof(VRML_Reader).Assembly.GetName().Version.ToString();
      Check(theArguments.Length < 2 || theArguments[1] == aVersion, "the assembly carries the project's version, not " + aVersion);
    } finally {
      Directory.Delete(aFolder, true);
    }
    Console.WriteLine(passed + " passed, " + failed + " failed");
    return failed == 0 ? 0 : 1;
  }
}
