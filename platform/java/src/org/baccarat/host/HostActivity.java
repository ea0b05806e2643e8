package org.baccarat.host;

import java.util.Locale;

/**
 * The Java side of libbaccarat.so. The library finds this class by name, so an app's activity keeps the
 * package, the class name and the signatures below.
 */
public class HostActivity {
    /** What the app knows about the device, and its store. */
    public interface Services {
        String deviceId();

        String appVersion();

        String advertisingId();

        /** Such as "en_US" or "zh_TW". */
        default String languageCode() {
            Locale locale = Locale.getDefault();
            return locale.getLanguage() + "_" + locale.getCountry();
        }

        /** Starts a purchase. Its outcome goes to {@link #iapResultCppFunction}, from any thread. */
        void purchase(String productId);
    }

    private static volatile Services services;

    /** Loads the library from java.library.path and hands this activity to it. */
    public HostActivity(Services appServices) {
        services = appServices;
        System.loadLibrary("baccarat");
        setActivity();
    }

    /**
     * Takes a flat JSON object with "result" ("success" or a failure), "productid", "orderid",
     * "purchasedata", "sig" and "purchasetime".
     */
    public static native void iapResultCppFunction(String result);

    private native void setActivity();

    public static String CallJavaFunctionGetUUID() {
        return services.deviceId();
    }

    public static String CallJavaFunctionGetAppVersion() {
        return services.appVersion();
    }

    public static String CallJavaFunctionGetLanguageCode() {
        return services.languageCode();
    }

    public static String CallJavaFunctionGetAdvertisingId() {
        return services.advertisingId();
    }

    public static String CallJavaFunctionPurchase(String productId) {
        services.purchase(productId);
        return "";
    }
}
