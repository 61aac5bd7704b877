package com.Halvermoor.Loremantle.kx;

import jnitest.Recorder;

/** Stand-in for the app's update helper. */
public final class UpdataHelper {
  private UpdataHelper() {}

  public static void showUpdataURL(String url) {
    Recorder.record("kx.UpdataHelper.showUpdataURL(" + url + ")");
  }
}
