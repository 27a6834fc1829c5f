package tevra;

import java.io.File;
import java.net.URISyntaxException;
import java.security.CodeSource;
import java.nio.file.FileSystemNotFoundException;
import java.nio.file.Path;
import java.nio.file.Paths;

/** Loads libTevraVRMLJava.so once: the copy beside TevraVRML.jar when there is one, else
    the one java.library.path finds. */
final class NativeLibrary {
  private static final String NAME = "TevraVRMLJava";
  private static boolean loaded;

  private NativeLibrary() {}

  static synchronized void Load() {
    if (loaded) {
      return;
    }
    File beside = BesideJar();
    if (beside != null && beside.isFile()) {
      System.load(beside.getAbsolutePath());
    } else {
      System.loadLibrary(NAME);
    }
    loaded = true;
  }

  private static File BesideJar() {
    // Without a code source in a file there is nothing to look beside: java.library.path decides.
    try {
      CodeSource source = NativeLibrary.class.getProtectionDomain().getCodeSource();
      if (source == null || source.getLocation() == null) {
        return null;
      }
      Path location = Paths.get(source.getLocation().toURI());
      Path folder = location.toFile().isDirectory() ? location : location.getParent();
      return folder == null ? null : folder.resolve(System.mapLibraryName(NAME)).toFile();
    } catch (URISyntaxException | SecurityException | IllegalArgumentException | FileSystemNotFoundException e) {
      return null;
    }
  }
}
