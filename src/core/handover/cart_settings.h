#pragma once
// The stored settings of the shopping-cart hand-over: each one's stored name and default in one table.
#include <filesystem>
#include <string>

namespace tombolix {

class SettingsStore;

enum class CartSetting {
    RedirectHost,     // the partner program's host that forwards to the portal
    PartnerNumber,    // "ref=" of the forwarding address
    SiteNumber,       // "site=" of the forwarding address
    PartnerCode,      // "mc=" of the portal's address, 17 characters
    PortalHost,       // the portal's host
    RedirectHttps,    // the forwarding address over https instead of http
    SiblingDrawFile,  // the sibling lottery's draw file (Spiel 77 and Super 6), relative to the program folder
};

struct CartSettingInfo {
    CartSetting setting;
    const char* name;          // the stored name
    const char* defaultValue;  // a text; "0" or "1" for the switch
};

// Every cart setting once, in the order of the enum.
const CartSettingInfo& cartSettingInfo(CartSetting setting);

struct CartSettings {
    std::string redirectHost;
    std::string partnerNumber;
    std::string siteNumber;
    std::string partnerCode;
    std::string portalHost;
    bool redirectHttps = false;
    std::string siblingDrawFile;
};

CartSettings defaultCartSettings();
// The stored values; a value that is absent or of another type gives its default.
CartSettings loadCartSettings(const SettingsStore& store);

// The sibling draw file's path: a relative name is taken in the program folder.
std::filesystem::path siblingDrawPath(const CartSettings& settings, const std::filesystem::path& programFolder);

}  // namespace tombolix
