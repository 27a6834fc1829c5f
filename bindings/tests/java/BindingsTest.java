// The Java binding on the JDK: read, transfer, statistics, writer parameters, write and
// read back; the logged message of a failed read; null arguments; non-ASCII paths.
//
//   java -cp TevraVRML.jar:CLASSES BindingsTest FIXTURES_DIR

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Comparator;
import java.util.stream.Stream;

import tevra.*;

public class BindingsTest {
  private static int passed;
  private static int failed;

  private static void Check(boolean theCondition, String theWhat) {
    if (theCondition) {
      ++passed;
    } else {
      ++failed;
      System.out.println("FAILED: " + theWhat);
    }
  }

  private static void CheckNear(double theValue, double theExpected, String theWhat) {
    Check(Math.abs(theValue - theExpected) < 1e-6, theWhat + ": " + theValue + " (expected " + theExpected + ")");
  }

  //! The statistics of what reader read from thePath, or null when it could not.
  private static ModelData_ModelStatistics ReadStatistics(VRML_Reader theReader, String thePath) {
    try (ModelData_Model aModel = new ModelData_Model()) {
      if (!theReader.ReadFile(thePath) || !theReader.Transfer(aModel)) {
        return null;
      }
      return ModelData_ModelStatistics.Compute(aModel);
    }
  }

  // The sample cube: one part of 12 triangles, a material, 1 m wide and lifted by 0.5 m.
  private static void CheckCube(ModelData_ModelStatistics theStatistics, double theMillimetresPerMetre, String theWhat) {
    Check(theStatistics != null, theWhat + ": read and transferred");
    if (theStatistics == null) {
      return;
    }
    Check(theStatistics.getParts() == 1, theWhat + ": parts " + theStatistics.getParts());
    Check(theStatistics.getTriangles() == 12, theWhat + ": triangles " + theStatistics.getTriangles());
    Check(theStatistics.getMaterials() == 1, theWhat + ": materials " + theStatistics.getMaterials());
    Check(theStatistics.getHasBox(), theWhat + ": has a box");
    CheckNear(theStatistics.getBoxMin().getY(), 0.0, theWhat + ": box bottom");
    CheckNear(theStatistics.getBoxMax().getY(), theMillimetresPerMetre, theWhat + ": box top");
    CheckNear(theStatistics.getBoxMax().getX() - theStatistics.getBoxMin().getX(), theMillimetresPerMetre, theWhat + ": box width");
  }

  private static void ReadTransferWriteReadBack(Path theFixtures, Path theFolder) throws IOException {
    String aCube = theFixtures.resolve("samples/cube.wrl").toString();
    try (VRML_Reader aReader = new VRML_Reader(); ModelData_Model aModel = new ModelData_Model()) {
      Check(aReader.ReadFile(aCube), "ReadFile of the sample");
      Check(aReader.Transfer(aModel), "Transfer of the sample");
      Check(!aModel.IsEmpty() && aModel.NbRoots() == 1, "the model has one root");
      CheckNear(aModel.OriginalUnitCoefficient(), 1000.0, "source units recorded");
      CheckCube(ModelData_ModelStatistics.Compute(aModel), 1000.0, "sample");

      try (VRML_Writer aWriter = new VRML_Writer(); VRML_WriterParameters aParameters = aWriter.Parameters()) {
        Check(!aWriter.WriteFile(theFolder.resolve("early.wrl").toString()), "WriteFile before Transfer is false");
        Check(!aParameters.SaveViewpoint(), "SaveViewpoint is off by default");
        aParameters.SetSaveViewpoint(true);
        Check(aWriter.Parameters().SaveViewpoint(), "SaveViewpoint set through a parameters copy is the writer's");
        Check(aWriter.Transfer(aModel), "writer Transfer");

        Path aWritten = theFolder.resolve("Würfel-立方体.wrl");
        Check(aWriter.WriteFile(aWritten.toString()), "WriteFile to a non-ASCII path");
        Check(Files.isRegularFile(aWritten), "the file has the non-ASCII name");
        String aText = new String(Files.readAllBytes(aWritten), StandardCharsets.UTF_8);
        Check(aText.startsWith("#VRML V2.0 utf8") && aText.contains("Viewpoint"), "the written file holds the viewpoint");
        CheckCube(ReadStatistics(aReader, aWritten.toString()), 1000.0, "written and read back");
      }
    }
  }

  private static void ParametersAreShared(Path theFixtures) {
    String aCube = theFixtures.resolve("samples/cube.wrl").toString();
    try (VRML_Reader aReader = new VRML_Reader()) {
      try (VRML_ReaderParameters aParameters = aReader.Parameters()) {
        Check(aParameters.LengthUnit() == Base_LengthUnit.Metre, "reader length unit is metres by default");
        aParameters.SetLengthUnit(Base_LengthUnit.Centimetre);
      }
      try (VRML_ReaderParameters aParameters = aReader.Parameters()) {
        Check(aParameters.LengthUnit() == Base_LengthUnit.Centimetre, "a change through a copy is the reader's");
        CheckNear(aParameters.UnitCoef(), 10.0, "unit coefficient follows the unit");
      }
      CheckCube(ReadStatistics(aReader, aCube), 10.0, "read in centimetres");

      try (VRML_ReaderParameters aGiven = new VRML_ReaderParameters()) {
        aReader.SetParameters(aGiven);
        aGiven.SetLengthUnit(Base_LengthUnit.Millimetre);
        try (VRML_ReaderParameters aParameters = aReader.Parameters()) {
          Check(aParameters.LengthUnit() == Base_LengthUnit.Millimetre, "SetParameters shares the given values");
        }
      }
    }
  }

  private static String NullPointerMessage(Runnable theCall) {
    try {
      theCall.run();
    } catch (NullPointerException anError) {
      return anError.getMessage();
    }
    return null;
  }

  private static void NullArguments() {
    try (VRML_Reader aReader = new VRML_Reader()) {
      try (VRML_ReaderParameters aParameters = aReader.Parameters()) {
        aParameters.SetLengthUnit(Base_LengthUnit.Inch);
      }
      String aMessage = NullPointerMessage(() -> aReader.SetParameters(null));
      Check("tevra::VRML_ReaderParameters & is null".equals(aMessage), "reader SetParameters(null) message: " + aMessage);
      try (VRML_ReaderParameters aParameters = aReader.Parameters()) {
        Check(aParameters.LengthUnit() == Base_LengthUnit.Inch, "reader parameters unchanged after SetParameters(null)");
      }

      aMessage = NullPointerMessage(() -> aReader.ReadFile(null));
      Check("null string".equals(aMessage), "ReadFile(null) message: " + aMessage);
    }
    try (VRML_Writer aWriter = new VRML_Writer()) {
      try (VRML_WriterParameters aParameters = aWriter.Parameters()) {
        aParameters.SetSaveViewpoint(true);
      }
      String aMessage = NullPointerMessage(() -> aWriter.SetParameters(null));
      Check("tevra::VRML_WriterParameters & is null".equals(aMessage), "writer SetParameters(null) message: " + aMessage);
      try (VRML_WriterParameters aParameters = aWriter.Parameters()) {
        Check(aParameters.SaveViewpoint(), "writer parameters unchanged after SetParameters(null)");
      }
    }
  }

  private static void FailedReadsAndTheirMessages(Path theFixtures, Path theFolder) throws IOException {
    try (VRML_Reader aReader = new VRML_Reader(); Base_ScopedLogCapture aLog = new Base_ScopedLogCapture()) {
      Path aMissing = theFolder.resolve("nicht-da-ü.wrl");
      Check(!aReader.ReadFile(aMissing.toString()), "a missing file gives false");
      Check(aLog.Size() == 2 && "Could not open a stream".equals(aLog.Text(0)), "missing file message: " + aLog.Text(0));
      Check((aMissing + ": no such file").equals(aLog.LastText()), "missing file reason: " + aLog.LastText());

      // The path comes back in the message: UTF-16 both ways.
      Path aBroken = theFolder.resolve("kaputt-ö-破.wrl");
      Files.copy(theFixtures.resolve("frontend/stray_brace.wrl"), aBroken);
      aLog.Clear();
      Check(!aReader.ReadFile(aBroken.toString()), "a stray brace gives false");
      String aText = aLog.Text(0);
      Check(aText.equals("Failed to decode file " + aBroken + " due to: Invalid source"), "parse error message: " + aText);
      Check(aLog.LastText().startsWith(aBroken + ":3:5: "), "parse error location: " + aLog.LastText());
      Check(aLog.Size() == 2 && aLog.Level(0) == Base_LogLevel.Error.swigValue(), "two messages at the error level");

      // The path crosses with its length: a NUL does not cut it down to an existing file.
      Path aCube = theFolder.resolve("cube.wrl");
      Files.copy(theFixtures.resolve("samples/cube.wrl"), aCube);
      Check(aReader.ReadFile(aCube.toString()), "the copied sample reads");
      Check(!aReader.ReadFile(aCube + "\u0000.txt"), "a path with a NUL inside names no file");

      String anError = null;
      try {
        aLog.Text(aLog.Size());
      } catch (IndexOutOfBoundsException anException) {
        anError = anException.getClass().getName();
      }
      Check(anError != null, "a C++ out_of_range arrives as IndexOutOfBoundsException");
    }
  }

  // A texture url that leaves the file's folder is followed only while allowed.
  private static void OutsidePaths(Path theFolder) throws IOException {
    Path aScene = Files.createDirectories(theFolder.resolve("scene"));
    Files.write(theFolder.resolve("secret.png"), "not an image".getBytes(StandardCharsets.UTF_8));
    Path aFile = aScene.resolve("outside.wrl");
    Files.write(aFile, ("#VRML V2.0 utf8\nShape { appearance Appearance { texture ImageTexture { url \"../secret.png\" } }"
                        + " geometry Box { } }\n").getBytes(StandardCharsets.UTF_8));
    try (VRML_Reader aReader = new VRML_Reader(); Base_ScopedLogCapture aLog = new Base_ScopedLogCapture()) {
      try (VRML_ReaderParameters aParameters = aReader.Parameters()) {
        Check(aParameters.FollowOutsidePaths() && aParameters.ReadInlines(), "outside paths and inlines followed by default");
      }
      ModelData_ModelStatistics aStatistics = ReadStatistics(aReader, aFile.toString());
      Check(aStatistics != null && aStatistics.getTextures() == 1 && aReader.NbWarnings() == 0, "allowed: the texture is taken");
      // the box brings its normals and texture coordinates; it has no colours
      Check(aStatistics != null && aStatistics.getNormalTriangles() == 12 && aStatistics.getTexturedTriangles() == 12
              && aStatistics.getColorTriangles() == 0, "the triangles' attributes are counted");
      try (VRML_ReaderParameters aParameters = aReader.Parameters()) {
        aParameters.SetFollowOutsidePaths(false);
      }
      aStatistics = ReadStatistics(aReader, aFile.toString());
      Check(aStatistics != null && aStatistics.getTextures() == 0, "refused: no texture");
      Check(aReader.NbWarnings("path outside the file's folder") == 1 && aReader.NbWarnings() == 1, "refused: one warning of its kind");
    }
  }

  private static void RemoveAll(Path theFolder) throws IOException {
    try (Stream<Path> aPaths = Files.walk(theFolder)) {
      aPaths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
    }
  }

  public static void main(String[] theArguments) throws IOException {
    Path aFixtures = Paths.get(theArguments[0]);
    Path aFolder = Files.createTempDirectory("tevra-bindings-java");
    try {
      ReadTransferWriteReadBack(aFixtures, aFolder);
      ParametersAreShared(aFixtures);
      NullArguments();
      FailedReadsAndTheirMessages(aFixtures, aFolder);
      OutsidePaths(aFolder);
      String aVersion = VRML_Reader.class.getPackage().getImplementationVersion();
      Check(theArguments.length < 2 || theArguments[1].equals(aVersion), "the jar carries the project's version, not " + aVersion);
    } finally {
      RemoveAll(aFolder);
    }
    System.out.println(passed + " passed, " + failed + " failed");
    System.exit(failed == 0 ? 0 : 1);
  }
}
