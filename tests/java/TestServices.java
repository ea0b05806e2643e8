import org.baccarat.host.HostActivity;

/** An app whose texts reach beyond the Basic Multilingual Plane and whose store answers on another thread. */
public class TestServices implements HostActivity.Services {
    /** Starts the app, then a second activity, as a turn of the phone would. */
    public static void start() {
        new HostActivity(new TestServices());
        new HostActivity(new TestServices());
    }

    @Override
    public String deviceId() {
        return "device-\uD83C\uDCA1";
    }

    @Override
    public String appVersion() {
        return "3.1.4";
    }

    @Override
    public String languageCode() {
        return "zh_TW";
    }

    @Override
    public String advertisingId() {
        throw new IllegalStateException("The player has opted out");
    }

    @Override
    public void purchase(String productId) {
        String result = "{\"result\":\"success\",\"productid\":\"" + productId + "\",\"orderid\":\"1\","
            + "\"purchasedata\":\"" + productId.codePointCount(0, productId.length()) + "\",\"sig\":\"a+b\"}";
        new Thread(() -> HostActivity.iapResultCppFunction(result)).start();
    }
}
