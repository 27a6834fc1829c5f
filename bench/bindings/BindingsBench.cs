// The C# side of the binding benchmark; the same loops as bindings_reference.cxx.
//
//   mono BindingsBench.exe read FILE RUNS
//   mono BindingsBench.exe churn N WARMUP

using System;
using System.Diagnostics;
using System.IO;
using tevra;

public static class BindingsBench
{
  static long ResidentKilobytes()
  {
    foreach (string aLine in File.ReadAllLines("/proc/self/status")) {
      if (aLine.StartsWith("VmRSS:")) {
        return long.Parse(aLine.Substring(6).Replace("kB", "").Trim());
      }
    }
    return -1;
  }

  // Everything created is disposed of at once, as a careful caller does: nothing is left
  // to the collector.
  static void Churn()
  {
    using (var aReader = new VRML_Reader())
    using (var aTaken = aReader.Parameters())
    using (var aGiven = new VRML_ReaderParameters()) {
      aTaken.SetLengthUnit(Base_LengthUnit.Centimetre);
      aReader.SetParameters(aGiven);
    }
    using (var aWriter = new VRML_Writer())
    using (var aTaken = aWriter.Parameters())
    using (var aGiven = new VRML_WriterParameters()) {
      aTaken.SetSaveViewpoint(true);
      aWriter.SetParameters(aGiven);
    }
  }

  public static int Main(string[] theArguments)
  {
    string aMode = theArguments.Length > 0 ? theArguments[0] : "";
    if (aMode == "read" && theArguments.Length > 2) {
      int aRuns = int.Parse(theArguments[2]);
      for (int aRun = 0; aRun < aRuns; ++aRun) {
        using (var aReader = new VRML_Reader())
        using (var aModel = new ModelData_Model()) {
          var aClock = Stopwatch.StartNew();
          if (!aReader.ReadFile(theArguments[1])) {
            return 1;
          }
          double aRead = aClock.Elapsed.TotalSeconds;
          aClock.Restart();
          if (!aReader.Transfer(aModel)) {
            return 1;
          }
          Console.WriteLine(string.Format(System.Globalization.CultureInfo.InvariantCulture, "read {0:F4} transfer {1:F4}", aRead, aClock.Elapsed.TotalSeconds));
        }
      }
      return 0;
    }
    if (aMode == "churn" && theArguments.Length > 2) {
      int aCount = int.Parse(theArguments[1]);
      int aWarmUp = int.Parse(theArguments[2]);
      for (int i = 0; i < aWarmUp; ++i) {
        Churn();
      }
      GC.Collect();
      GC.WaitForPendingFinalizers();
      long aBefore = ResidentKilobytes();
      for (int i = 0; i < aCount; ++i) {
        Churn();
      }
      GC.Collect();
      GC.WaitForPendingFinalizers();
      Console.WriteLine("rss_kb " + aBefore + " " + ResidentKilobytes());
      return 0;
    }
    Console.Error.WriteLine("usage: BindingsBench.exe read FILE RUNS | churn N WARMUP");
    return 2;
  }
}
