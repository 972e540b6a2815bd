/*
 * Reads the cart hand-over's settings from a store, falling back to each setting's default from
 * one table. load fills every field through text or flag, and both look up the setting's stored
 * name and default in kSettings by the enum's value. Without a store, every value is its default.
 */
#include "core/handover/cart_settings.h"

#include <array>
#include <cstddef>

#include "core/settings/settings_store.h"

namespace tombolix {

namespace {

// cartSettingInfo indexes this table by the enum's value, so its rows must follow the enum's
// order.
constexpr std::array<CartSettingInfo, 7> kSettings{{
    {CartSetting::RedirectHost, "CartRedirectHost", "partners.webmasterplan.example"},
    {CartSetting::PartnerNumber, "CartPartnerNumber", "38476"},
    {CartSetting::SiteNumber, "CartSiteNumber", "7714"},
    {CartSetting::PartnerCode, "CartPartnerCode", "qxeTrmWuzpKa72GcV"},
    {CartSetting::PortalHost, "CartPortalHost", "www.lottohelden.example"},
    {CartSetting::RedirectHttps, "CartRedirectHttps", "0"},
    {CartSetting::SiblingDrawFile, "SiblingDrawFile", "Zahlen08.dat"},
}};

// The default is used both when there is no store and when reading fails.
std::string text(const SettingsStore* store, CartSetting setting) {
    const CartSettingInfo& info = cartSettingInfo(setting);
    if (store) {
        const auto read = store->readText(info.name);
        if (read.ok()) return read.value;
    }
    return info.defaultValue;
}

bool flag(const SettingsStore* store, CartSetting setting) {
    const CartSettingInfo& info = cartSettingInfo(setting);
    if (store) {
        const auto read = store->readBool(info.name);
        if (read.ok()) return read.value;
    }
    // A default switch is on only when its text is exactly "1".
    return std::string_view(info.defaultValue) == "1";
}

CartSettings load(const SettingsStore* store) {
    return {.redirectHost = text(store, CartSetting::RedirectHost),
            .partnerNumber = text(store, CartSetting::PartnerNumber),
            .siteNumber = text(store, CartSetting::SiteNumber),
            .partnerCode = text(store, CartSetting::PartnerCode),
            .portalHost = text(store, CartSetting::PortalHost),
            .redirectHttps = flag(store, CartSetting::RedirectHttps),
            .siblingDrawFile = text(store, CartSetting::SiblingDrawFile)};
}

}  // namespace

const CartSettingInfo& cartSettingInfo(CartSetting setting) {
    return kSettings[static_cast<std::size_t>(setting)];
}

CartSettings defaultCartSettings() { return load(nullptr); }

CartSettings loadCartSettings(const SettingsStore& store) { return load(&store); }

// An absolute path is kept as it is; a relative one is joined onto the program folder.
std::filesystem::path siblingDrawPath(const CartSettings& settings, const std::filesystem::path& programFolder) {
    const std::filesystem::path file(settings.siblingDrawFile);
    return file.is_absolute() ? file : programFolder / file;
}

}  // namespace tombolix
