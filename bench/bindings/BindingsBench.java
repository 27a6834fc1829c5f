// The Java side of the binding benchmark; the same loops as bindings_reference.cxx.
//
//   java -cp TevraVRML.jar:CLASSES BindingsBench read FILE RUNS
//   java -cp TevraVRML.jar:CLASSES BindingsBench churn N WARMUP

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.Locale;

import tevra.*;

public class BindingsBench {
  static long ResidentKilobytes() throws IOException {
    for (String aLine : Files.readAllLines(Paths.get("/proc/self/status"))) {
      if (aLine.startsWith("VmRSS:")) {
        return Long.parseLong(aLine.substring(6).replace("kB", "").trim());
      }
    }
    return -1;
  }

  // Everything created is deleted at once, as a careful caller does: nothing is left to
  // the collector.
  static void Churn() {
    VRML_Reader aReader = new VRML_Reader();
    VRML_ReaderParameters aTaken = aReader.Parameters();
    aTaken.SetLengthUnit(Base_LengthUnit.Centimetre);
    VRML_ReaderParameters aGiven = new VRML_ReaderParameters();
    aReader.SetParameters(aGiven);
    aGiven.delete();
    aTaken.delete();
    aReader.delete();

    VRML_Writer aWriter = new VRML_Writer();
    VRML_WriterParameters aWriterTaken = aWriter.Parameters();
    aWriterTaken.SetSaveViewpoint(true);
    VRML_WriterParameters aWriterGiven = new VRML_WriterParameters();
    aWriter.SetParameters(aWriterGiven);
    aWriterGiven.delete();
    aWriterTaken.delete();
    aWriter.delete();
  }

  public static void main(String[] theArguments) throws IOException {
    String aMode = theArguments.length > 0 ? theArguments[0] : "";
    if (aMode.equals("read") && theArguments.length > 2) {
      int aRuns = Integer.parseInt(theArguments[2]);
      for (int aRun = 0; aRun < aRuns; ++aRun) {
        try (VRML_Reader aReader = new VRML_Reader(); ModelData_Model aModel = new ModelData_Model()) {
          long aStart = System.nanoTime();
          if (!aReader.ReadFile(theArguments[1])) {
            System.exit(1);
          }
          double aRead = (System.nanoTime() - aStart) * 1e-9;
          long aTransferStart = System.nanoTime();
          if (!aReader.Transfer(aModel)) {
            System.exit(1);
          }
          System.out.printf(Locale.ROOT, "read %.4f transfer %.4f%n", aRead, (System.nanoTime() - aTransferStart) * 1e-9);
        }
      }
      return;
    }
    if (aMode.equals("churn") && theArguments.length > 2) {
      int aCount = Integer.parseInt(theArguments[1]);
      int aWarmUp = Integer.parseInt(theArguments[2]);
      for (int i = 0; i < aWarmUp; ++i) {
        Churn();
      }
      System.gc();
      long aBefore = ResidentKilobytes();
      for (int i = 0; i < aCount; ++i) {
        Churn();
      }
      System.gc();
      System.out.printf("rss_kb %d %d%n", aBefore, ResidentKilobytes());
      return;
    }
    System.err.println("usage: BindingsBench read FILE RUNS | churn N WARMUP");
    System.exit(2);
  }
}
