package jnitest;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/** What the stand-ins of the app's Java part were asked, one line per call. */
public final class Recorder {
  private static final List<String> calls = new ArrayList<>();

  private Recorder() {}

  public static synchronized void record(String call) {
    calls.add(call);
  }

  /**
   * Every call recorded since the last take, one per line, as UTF-8 bytes (so the native side reads
   * them without a conversion of its own); the record starts over.
   */
  public static synchronized byte[] take() {
    String all = String.join("\n", calls);
    calls.clear();
    return all.getBytes(StandardCharsets.UTF_8);
  }
}
