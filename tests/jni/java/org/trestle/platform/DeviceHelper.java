package org.trestle.platform;

import jnitest.Recorder;

/** Stand-in for the platform's device helper: a device with an IMEI, no model and a network. */
public final class DeviceHelper {
  private DeviceHelper() {}

  public static String getTelephonyImei() {
    Recorder.record("DeviceHelper.getTelephonyImei()");
    return "860000000000001";
  }

  public static String getTelephonyModel() {
    Recorder.record("DeviceHelper.getTelephonyModel()");
    return null;
  }

  public static boolean isConnectingToInternet() {
    Recorder.record("DeviceHelper.isConnectingToInternet()");
    return true;
  }
}
