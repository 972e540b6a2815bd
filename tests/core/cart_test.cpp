// The shopping-cart hand-over without a window: tip texts, the carts of slate and list, the address and its
// encoding, the additional games and their cost, the stored settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "core/settings/message_table.h"
#include "core/settings/settings_store.h"
#include "core/handover/cart.h"

namespace tombolix {
namespace {

using Rows = std::array<std::array<std::string, 7>, 12>;

// The first five fields are the numbers and the last two the Euro numbers. cartTipText joins them
// with commas and puts "%2F" between the two groups.
const std::array<std::string, 7> kRow1 = {"3", "17", "22", "38", "49", "2", "10"};

// Undoes one layer of percent-encoding; a "%" without two hex digits after it fails the test.
std::string decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // A '%' needs two more characters inside the text, both hex digits.
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            ADD_FAILURE() << "stray % in " << text;
            return out;
        }
        // Two hex digits give one byte, so "%2F" gives '/'. The index then skips past both digits.
        out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    return out;
}

// A query's name=value pairs as a reader of the address splits them, the values decoded once.
std::vector<std::pair<std::string, std::string>> queryPairs(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // The loop runs while from <= size, so an empty query or a trailing '&' still yields one empty
    // pair. The min calls clamp npos to the end: the last pair ends at the text's end, and a pair
    // without '=' gets an empty value. from passes size only after the last pair, which ends the
    // loop.
    for (std::size_t from = 0; from <= query.size();) {
        const std::size_t amp = std::min(query.find('&', from), query.size());
        const std::string_view pair = query.substr(from, amp - from);
        const std::size_t eq = std::min(pair.find('='), pair.size());
        pairs.emplace_back(std::string(pair.substr(0, eq)), decoded(pair.substr(std::min(eq + 1, pair.size()))));
        from = amp + 1;
    }
    return pairs;
}

std::string slots(const CartSlots& cart) {
    std::string text;
    // Every slot is followed by "|", so a whole cart compares as one string with its empty slots
    // visible.
    for (const std::string& s : cart) text += s + "|";
    return text;
}

TEST(CartTest, TipTextsOfRowsAndListEntries) {
    EXPECT_EQ(cartTipText(kRow1), "3,17,22,38,49%2F2,10");
    EXPECT_EQ(cartTipText(std::array<std::string, 7>{}), kEmptyCartTip);
    // Field texts go in as they stand.
    EXPECT_EQ(cartTipText(std::array<std::string, 7>{"07", "", "x", "1", "2", "", "5"}), "07,,x,1,2%2F,5");

    struct Case {
        std::string entry;
        std::string text;
    };
    // In a list entry, a run of three tabs is the gap and becomes "%2F", while single tabs become
    // commas. Only the first such run counts as the gap.
    const Case cases[] = {
        {"3\t17\t22\t38\t49\t\t\t2\t10", "3,17,22,38,49%2F2,10"},
        {"3\t17\t22\t38\t49\t2\t10", "3,17,22,38,49,2,10"},  // no gap: tabs only
        {"1\t2\t\t\t\t3", "1,2%2F,3"},                       // the first run of three, the fourth tab a comma
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(cartTipText(c.entry), c.text);
    }
}

TEST(CartTest, SlateGivesASecondCartOnlyWhenRowNineHoldsSomething) {
    Rows rows{};
    // Empty slate: one cart of eight empty slots.
    CartPlan plan = slateCartPlan(rows);
    ASSERT_EQ(plan.carts.size(), 1u);
    EXPECT_EQ(plan.ticketTiming, CartTicketTiming::BeforeNextCart);
    for (const std::string& s : plan.carts[0]) EXPECT_EQ(s, kEmptyCartTip);

    // Rows 1–8 and 10 filled, row 9 empty: the first cart only.
    for (std::size_t r = 0; r < 12; ++r) rows[r] = {std::to_string(r + 1), "2", "3", "4", "5", "1", "2"};
    // Row 9 alone decides whether a second cart opens. With row 9 empty, the filled row 10 is not
    // handed over at all.
    rows[8] = {};
    rows[10] = rows[11] = {};
    plan = slateCartPlan(rows);
    ASSERT_EQ(plan.carts.size(), 1u);
    EXPECT_EQ(plan.carts[0][7], "8,2,3,4,5%2F1,2");

    // A single field of row 9 is enough: rows 9–12 in the second cart, its slots 5–8 empty.
    rows[8] = {"", "", "", "", "", "", "7"};
    plan = slateCartPlan(rows);
    ASSERT_EQ(plan.carts.size(), 2u);
    EXPECT_EQ(slots(plan.carts[1]), ",,,,%2F,7|10,2,3,4,5%2F1,2|,,,,%2F,|,,,,%2F,|,,,,%2F,|,,,,%2F,|,,,,%2F,|,,,,%2F,|");
}

TEST(CartTest, ListGoesInGroupsOfEight) {
    std::vector<std::string> entries;
    // Each entry starts with its index so the slots can be told apart. 17 entries fill two carts
    // of eight and put the last one into a third cart.
    for (int i = 1; i <= 17; ++i) entries.push_back(std::to_string(i) + "\t2\t3\t4\t5\t\t\t1\t2");
    const CartPlan plan = listCartPlan(entries);
    EXPECT_EQ(plan.ticketTiming, CartTicketTiming::AfterEachCart);
    ASSERT_EQ(plan.carts.size(), 3u);
    EXPECT_EQ(plan.carts[0][0], "1,2,3,4,5%2F1,2");
    EXPECT_EQ(plan.carts[1][7], "16,2,3,4,5%2F1,2");
    EXPECT_EQ(plan.carts[2][0], "17,2,3,4,5%2F1,2");
    // The rest of the third cart is filled with empty tips.
    for (std::size_t k = 1; k < kCartSlots; ++k) EXPECT_EQ(plan.carts[2][k], kEmptyCartTip);
    entries.resize(16);
    // 16 entries give exactly two carts, with no empty third. An empty list gives no cart at all,
    // unlike an empty slate.
    EXPECT_EQ(listCartPlan(entries).carts.size(), 2u);
    EXPECT_TRUE(listCartPlan({}).carts.empty());
}

// A list line that is no tip, at line 2 behind a good one, is named with what is wrong; the good ones go.
TEST(CartTest, ListLinesAreCheckedBeforeTheHandOver) {
    const std::string good = "3\t17\t22\t38\t49\t\t\t2\t10";
    struct Case {
        std::string entry;
        int euroMax;
        std::string problem;  // empty: the line can go
    };
    const std::string notATip = "keine fünf Zahlen und zwei Eurozahlen, durch Tabulatoren getrennt";
    // Only plain digit strings count as numbers. Signs, spaces and characters with a meaning in an
    // address are reported as "keine Zahl", while leading zeros pass. Numbers must lie in 1 to 50
    // and Euro numbers in 1 to euroMax, with no repeats. The line needs exactly seven values, with
    // one tab or a three-tab gap before the Euro numbers.
    const Case cases[] = {
        {good, 10, ""},
        {"3\t17\t22\t38\t49\t2\t10", 10, ""},  // a tip file's line
        {"07\t17\t22\t38\t49\t\t\t2\t10", 10, ""},
        {"3\t17\t22&x=1\t38\t49\t\t\t2\t10", 10, "Zahl 3 „22&x=1“ ist keine Zahl"},
        {"3\t17\t22\t38\t49#x\t\t\t2\t10", 10, "Zahl 5 „49#x“ ist keine Zahl"},
        {"3\t17\t22\t38\t49\t\t\t2\t1 0", 10, "Eurozahl 2 „1 0“ ist keine Zahl"},
        {"3\t17\t22\t38\t49\t\t\t2\t%2F", 10, "Eurozahl 2 „%2F“ ist keine Zahl"},
        {"3\t17\t22\t38\t49\t\t\t+2\t10", 10, "Eurozahl 1 „+2“ ist keine Zahl"},
        {"51\t17\t22\t38\t49\t\t\t2\t10", 10, "Zahl 1 ist 51, erlaubt sind 1 bis 50"},
        {"3\t0\t22\t38\t49\t\t\t2\t10", 10, "Zahl 2 ist 0, erlaubt sind 1 bis 50"},
        {"3\t17\t-1\t38\t49\t\t\t2\t10", 10, "Zahl 3 ist -1, erlaubt sind 1 bis 50"},
        {"3\t17\t22\t99999999999\t49\t\t\t2\t10", 10, "Zahl 4 ist 99999999999, erlaubt sind 1 bis 50"},
        {"3\t17\t22\t38\t49\t\t\t11\t2", 10, "Eurozahl 1 ist 11, erlaubt sind 1 bis 10"},
        {"3\t17\t22\t38\t49\t\t\t11\t2", 12, ""},
        {"3\t17\t22\t38\t49\t\t\t2\t13", 12, "Eurozahl 2 ist 13, erlaubt sind 1 bis 12"},
        {"3\t17\t3\t38\t49\t\t\t2\t10", 10, "Zahl 3 kommt zweimal vor"},
        {"3\t17\t22\t38\t49\t2\t2", 10, "beide Eurozahlen sind 2"},
        {"3\t17\t22\t38\t\t\t\t2\t10", 10, "Zahl 5 fehlt"},
        {"3\t17\t22\t38\t49\t\t10", 10, "Eurozahl 1 fehlt"},
        {"", 10, notATip},
        {"3 17 22 38 49 2 10", 10, notATip},
        {"3,17,22,38,49,2,10", 10, notATip},
        {"3\t17\t22\t38\t49\t\t\t2", 10, notATip},
        {"3\t17\t22\t38\t49\t\t\t2\t10\t", 10, notATip},
        {"3\t17\t22\t38\t49\t2\t10\t4", 10, notATip},
        {"3\t\t\t17\t22\t38\t49\t2\t10", 10, notATip},  // the three tabs after the first number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + " / " + std::to_string(c.euroMax));
        // listCartProblem gives nullopt when every line can go; otherwise it gives one message
        // text.
        const auto problem = listCartProblem({good, c.entry}, c.euroMax);
        if (c.problem.empty())
            EXPECT_EQ(problem, std::nullopt);
        else
            EXPECT_EQ(problem, "Zeile 2 der Tippliste ist kein gültiger Tipp: " + c.problem +
                                   ". Es wird kein Warenkorb geöffnet.");
    }
    // The lines that go keep their tip texts.
    EXPECT_EQ(slots(listCartPlan({"3\t17\t22\t38\t49\t2\t10", "07\t17\t22\t38\t49\t\t\t11\t2"}).carts[0]).substr(0, 41),
              "3,17,22,38,49,2,10|07,17,22,38,49%2F11,2|");

    // The first line that is no tip is named, and how many more there are.
    EXPECT_EQ(listCartProblem({good, "x", good, "", "1"}, 10),
              "Zeile 2 der Tippliste ist kein gültiger Tipp: " + notATip +
                  ". Es wird kein Warenkorb geöffnet. Weitere ungültige Zeilen: 2.");
    // An empty list has no faulty line, so no message is given.
    EXPECT_EQ(listCartProblem({}, 10), std::nullopt);
}

// A slate row goes with empty fields; what it holds must be numbers of the range. Rows 9–12 only count when
// they go.
TEST(CartTest, SlateRowsAreCheckedBeforeTheHandOver) {
    struct Case {
        std::string name;
        std::size_t row;  // 0-based
        std::array<std::string, 7> fields;
        int euroMax;
        bool rowNineFilled;
        std::string problem;  // empty: the slate can go
    };
    const Case cases[] = {
        {"a full row", 0, kRow1, 10, false, ""},
        {"a partial row", 3, {"3", "", "22", "", "", "", "5"}, 10, false, ""},
        {"Euro numbers only", 7, {"", "", "", "", "", "2", "10"}, 10, false, ""},
        {"51", 4, {"51", "17", "22", "38", "49", "2", "10"}, 10, false, "Zahl 1 ist 51, erlaubt sind 1 bis 50"},
        {"0", 0, {"3", "", "0", "", "", "", ""}, 10, false, "Zahl 3 ist 0, erlaubt sind 1 bis 50"},
        {"-1", 0, {"-1", "", "", "", "", "", ""}, 10, false, "Zahl 1 ist -1, erlaubt sind 1 bis 50"},
        {"&", 2, {"3", "&", "", "", "", "", ""}, 10, false, "Zahl 2 „&“ ist keine Zahl"},
        {"#", 2, {"3", "", "", "", "", "#", ""}, 10, false, "Eurozahl 1 „#“ ist keine Zahl"},
        {"space", 2, {" 3", "", "", "", "", "", ""}, 10, false, "Zahl 1 „ 3“ ist keine Zahl"},
        {"Euro 11 of 10", 6, {"", "", "", "", "", "", "11"}, 10, false, "Eurozahl 2 ist 11, erlaubt sind 1 bis 10"},
        {"Euro 11 of 12", 6, {"", "", "", "", "", "", "11"}, 12, false, ""},
        {"twice", 1, {"3", "", "3", "", "", "", ""}, 10, false, "Zahl 3 kommt zweimal vor"},
        {"same Euros", 1, {"", "", "", "", "", "4", "4"}, 10, false, "beide Eurozahlen sind 4"},
        {"row 10, 9 empty", 9, {"51", "", "", "", "", "", ""}, 10, false, ""},
        {"row 10, 9 filled", 9, {"51", "", "", "", "", "", ""}, 10, true, "Zahl 1 ist 51, erlaubt sind 1 bis 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows{};
        // Row 2 always holds a good tip, so each case checks one row beside a filled one.
        rows[1] = kRow1;
        // A tip in row 9 brings rows 9 to 12 into the check. Without it, the 51 in row 10 passes,
        // because row 10 is not handed over.
        if (c.rowNineFilled) rows[8] = kRow1;
        rows[c.row] = c.fields;
        // The message counts rows from 1.
        const auto problem = slateCartProblem(rows, c.euroMax);
        if (c.problem.empty())
            EXPECT_EQ(problem, std::nullopt);
        else
            EXPECT_EQ(problem, "Tippreihe " + std::to_string(c.row + 1) + " ist kein gültiger Tipp: " + c.problem +
                                   ". Es wird kein Warenkorb geöffnet.");
    }
    EXPECT_EQ(slateCartProblem(Rows{}, 10), std::nullopt);  // an empty slate: empty slots
}

// Only host names go into the addresses as they stand.
TEST(CartTest, HostsMustBeHostNames) {
    // Three labels of 63 characters with their dots make 192 characters. Adding 61 gives 253, the
    // longest name accepted; adding 62 is one too many.
    const std::string threeLabels = std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + ".";
    struct Case {
        std::string host;
        bool ok;
    };
    // Accepted are letters, digits, and hyphens inside labels, dots between labels, mixed case and
    // numeric labels. A label may have at most 63 characters. Refused are empty names, ports,
    // paths, user parts, spaces, queries, fragments, hyphens at label edges, empty labels
    // including a trailing dot, underscores, non-ASCII letters and bracketed literals.
    const Case cases[] = {
        {"partners.webmasterplan.example", true},
        {"localhost", true},
        {"P-1.Example", true},
        {"192.168.0.1", true},
        {std::string(63, 'a') + ".example", true},
        {std::string(64, 'a') + ".example", false},
        {threeLabels + std::string(61, 'd'), true},  // 253 characters
        {threeLabels + std::string(62, 'd'), false},
        {"", false},
        {"r.example:8080", false},
        {"r.example/x", false},
        {"user@r.example", false},
        {"r example", false},
        {"r.example#", false},
        {"r.example?a=1&b=2", false},
        {"-r.example", false},
        {"r-.example", false},
        {"r..example", false},
        {".r.example", false},
        {"r.example.", false},
        {"r_x.example", false},
        {"ü.example", false},
        {"[::1]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(isCartHostName(c.host), c.ok);
    }

    CartSettings settings = defaultCartSettings();
    EXPECT_EQ(cartSettingsProblem(settings), std::nullopt);
    // These values are not checked as host names; they are percent-encoded in the address, so any
    // characters pass.
    settings.partnerNumber = settings.siteNumber = settings.partnerCode = "&#?/ %";  // the address encodes them
    EXPECT_EQ(cartSettingsProblem(settings), std::nullopt);
    settings.portalHost = "p.example/x?y";
    EXPECT_EQ(cartSettingsProblem(settings),
              "Die Einstellung CartPortalHost „p.example/x?y“ ist kein Rechnername. Es wird kein Warenkorb geöffnet.");
    // With both hosts bad, the message names CartRedirectHost, so the redirect host is checked
    // before the portal host.
    settings.redirectHost = "";
    EXPECT_EQ(cartSettingsProblem(settings),
              "Die Einstellung CartRedirectHost „“ ist kein Rechnername. Es wird kein Warenkorb geöffnet.");
}

TEST(CartTest, AddressFollowsThePortalTemplate) {
    CartSlots tips;
    // All eight slots start as empty tips, and only kasten1 gets a real one.
    tips.fill(std::string(kEmptyCartTip));
    tips[0] = "3,17,22,38,49%2F2,10";
    const CartOrder order{.ticket = "0123456", .games = {.spiel77 = true, .super6 = false, .glueck = true}, .tips = tips};
    const std::string e = ",,,,%2F,";
    // The portal address is carried, encoded, in diurl. Its ':', '/', '?', '=' and '&' appear as
    // percent codes, while a tip's "%2F" passes through unchanged. One decoding by the forwarder
    // therefore turns it into "/" in the portal address.
    EXPECT_EQ(cartAddress(defaultCartSettings(), order),
              "http://partners.webmasterplan.example/click.asp?ref=38476&site=7714&type=text&tnb=60&diurl="
              "https%3A%2F%2Fwww.lottohelden.example%2Feurojackpot%2Fin-den-warenkorb-legen%3Fspielscheinnummer%3D"
              "0123456%26spiel77_teilnahme%3D1%26super6_teilnahme%3D0%26gs_teilnahme%3D1"
              "%26kasten1%3D3,17,22,38,49%2F2,10%26kasten2%3D" + e + "%26kasten3%3D" + e + "%26kasten4%3D" + e +
                  "%26kasten5%3D" + e + "%26kasten6%3D" + e + "%26kasten7%3D" + e + "%26kasten8%3D" + e +
                  "%26laufzeit%3D1%26is_dauerspiel%3D0%26dauerspiel_name%3D0%26name%3D0%26mc%3DqxeTrmWuzpKa72GcV"
                  "%26redirect_warenkorb%3D1%26jackpot-knacker%3D0%26ref%3D%24ref%24");

    // The stored values replace the defaults; https only when asked for.
    MemorySettingsStore store;
    // Every stored value replaces its default.
    store.writeText("CartRedirectHost", "r.example");
    store.writeText("CartPartnerNumber", "1");
    store.writeText("CartSiteNumber", "2");
    store.writeText("CartPartnerCode", "ABCDEFGHIJKLMNOPQ");
    store.writeText("CartPortalHost", "p.example");
    store.writeBool("CartRedirectHttps", true);
    CartOrder plain{.ticket = "", .games = {}, .tips = {}};
    const std::string address = cartAddress(loadCartSettings(store), plain);
    EXPECT_TRUE(address.starts_with("https://r.example/click.asp?ref=1&site=2&type=text&tnb=60&diurl=https%3A")) << address;
    EXPECT_NE(address.find("%2F%2Fp.example%2Feurojackpot"), std::string::npos);
    EXPECT_NE(address.find("spielscheinnummer%3D%26spiel77_teilnahme%3D0%26super6_teilnahme%3D0%26gs_teilnahme%3D0"),
              std::string::npos);
    EXPECT_NE(address.find("%26kasten8%3D%26laufzeit"), std::string::npos);
    EXPECT_NE(address.find("mc%3DABCDEFGHIJKLMNOPQ%26"), std::string::npos);
    EXPECT_EQ(address.find('['), std::string::npos);
}

// Whatever the values hold, the forwarding's address reads back as its five values, and the portal's address
// in its "diurl" as its twenty, each value as it was given; nothing ends the address early.
TEST(CartTest, AddressEncodesEveryValueForTheAddressItLandsIn) {
    // Each value holds characters with a meaning in an address: separators, a fragment mark, a
    // space, a lone or already encoded percent, a plus, a non-ASCII letter, and bracketed and
    // dollar-enclosed text.
    const std::string nasty[] = {"&x=1", "#top", "a b", "100%", "?q=/", "+", "ü", "%2F", "[KASTEN1]", "$ref$"};
    for (const std::string& v : nasty) {
        SCOPED_TRACE(v);
        CartSettings settings = defaultCartSettings();
        settings.partnerNumber = "1" + v;
        settings.siteNumber = v + "2";
        settings.partnerCode = "c" + v;
        CartSlots tips;
        tips.fill(std::string(kEmptyCartTip));
        // The value sits between two numbers, and the tip's own "%2F" must still arrive as "/".
        tips[0] = "3,17" + v + ",22,38,49%2F2,10";  // the "%2F" is the gap, a "/" of the portal's address
        tips[7] = v;
        const CartOrder order{.ticket = "01" + v, .games = {.spiel77 = true}, .tips = tips};
        const std::string address = cartAddress(settings, order);
        EXPECT_EQ(address.find_first_of("# \"<>\\^`{|}"), std::string::npos) << address;
        EXPECT_TRUE(std::all_of(address.begin(), address.end(), [](char c) { return c > 0x20 && c < 0x7F; }));

        const std::string prefix = "http://partners.webmasterplan.example/click.asp?";
        ASSERT_TRUE(address.starts_with(prefix)) << address;
        // This decodes once, as the forwarder would. Exactly five pairs means no value's '&' or
        // '=' has split the query.
        const auto outer = queryPairs(std::string_view(address).substr(prefix.size()));
        ASSERT_EQ(outer.size(), 5u) << address;
        EXPECT_EQ(outer[0], (std::pair<std::string, std::string>{"ref", settings.partnerNumber}));
        EXPECT_EQ(outer[1], (std::pair<std::string, std::string>{"site", settings.siteNumber}));
        EXPECT_EQ(outer[4].first, "diurl");

        // After one decoding, the diurl value is the portal address. queryPairs decodes its values
        // once more to give the twenty pairs.
        const std::string portal = outer[4].second;
        const std::string portalPrefix = "https://www.lottohelden.example/eurojackpot/in-den-warenkorb-legen?";
        ASSERT_TRUE(portal.starts_with(portalPrefix)) << portal;
        const auto inner = queryPairs(std::string_view(portal).substr(portalPrefix.size()));
        ASSERT_EQ(inner.size(), 20u) << portal;
        // The indexes follow the template's order: ticket at 0, the game flags at 1 to 3, kasten1
        // to kasten8 at 4 to 11, mc at 16 and ref last at 19.
        EXPECT_EQ(inner[0], (std::pair<std::string, std::string>{"spielscheinnummer", order.ticket}));
        EXPECT_EQ(inner[1].second, "1");
        // A tip text's "%2F" is the gap: "/" in the portal's address.
        auto gapsAsSlash = [](std::string tip) {
            // Every "%2F" in a tip text ends up as "/" in the portal address, including one that
            // came in with the value. Any other '%' is encoded, so it arrives unchanged.
            for (std::size_t at; (at = tip.find("%2F")) != std::string::npos;) tip.replace(at, 3, "/");
            return tip;
        };
        EXPECT_EQ(inner[4], (std::pair<std::string, std::string>{"kasten1", gapsAsSlash(tips[0])}));
        EXPECT_EQ(inner[5].second, ",,,,/,");
        EXPECT_EQ(inner[11], (std::pair<std::string, std::string>{"kasten8", gapsAsSlash(v)}));
        EXPECT_EQ(inner[16], (std::pair<std::string, std::string>{"mc", settings.partnerCode}));
        // The final ref stays the literal "$ref$", even when a value also contains "$ref$".
        EXPECT_EQ(inner[19], (std::pair<std::string, std::string>{"ref", "$ref$"}));
    }
}

TEST(CartTest, SettingsFallBackToTheirDefaults) {
    MemorySettingsStore store;
    // A value stored under another type reads as absent, so the default host stays. redirectHttps
    // defaults to false.
    store.writeInt("CartPortalHost", 5);  // another type reads as absent
    store.writeText("SiblingDrawFile", "/data/other.dat");
    const CartSettings settings = loadCartSettings(store);
    EXPECT_EQ(settings.portalHost, defaultCartSettings().portalHost);
    EXPECT_FALSE(settings.redirectHttps);
    // A stored SiblingDrawFile replaces the path. Without it, the path is Zahlen08.dat in the
    // given program folder.
    EXPECT_EQ(siblingDrawPath(settings, "/prog"), std::filesystem::path("/data/other.dat"));
    EXPECT_EQ(siblingDrawPath(defaultCartSettings(), "/prog"), std::filesystem::path("/prog/Zahlen08.dat"));
    EXPECT_EQ(cartSettingInfo(CartSetting::PartnerCode).name, std::string("CartPartnerCode"));
    EXPECT_EQ(std::string(cartSettingInfo(CartSetting::PartnerCode).defaultValue).size(), 17u);
}

TEST(CartTest, GameRuleAndCost) {
    struct Case {
        int tips;
        int carts;
        AdditionalGames chosen;
        AdditionalGames ruled;
        std::string cost;
    };
    // The totals fit 2,00 per tip plus the games once per cart. For example, 17 tips in 3 carts
    // with all three games give 34,00 + 3 × 7,75 = 57,25. The amount uses a comma, two decimals,
    // no thousands separator, and a no-break space before the euro sign.
    const Case cases[] = {
        {1, 1, {false, false, true}, {false, true, true}, "8,25\u00A0\u20AC"},  // Glücksspirale alone brings Super 6
        {1, 1, {true, false, true}, {true, false, true}, "8,50\u00A0\u20AC"},
        {8, 1, {false, false, false}, {false, false, false}, "16,00\u00A0\u20AC"},
        {12, 2, {true, true, false}, {true, true, false}, "29,50\u00A0\u20AC"},  // each cart a ticket of its own
        {17, 3, {true, true, true}, {true, true, true}, "57,25\u00A0\u20AC"},
        {2000, 250, {false, false, false}, {false, false, false}, "4000,00\u00A0\u20AC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        // The rule turns on Super 6 for Glücksspirale only when Spiel 77 is off. The cost is taken
        // from the ruled games, not the chosen ones.
        const AdditionalGames ruled = withGameRule(c.chosen);
        EXPECT_EQ(ruled, c.ruled);
        EXPECT_EQ(cartCostText(c.tips, ruled, MessageTable{}, c.carts), c.cost);
    }
}

// The cost counts what goes into the carts: the slate's rows that hold anything, the list's lines.
TEST(CartTest, CountIsOfTheTipsHandedOver) {
    std::array<std::array<std::string, 7>, 12> rows{};
    EXPECT_EQ(cartCount(slateCartPlan(rows)).tips, 0);
    // An empty slate counts no tips but one cart, matching its plan.
    EXPECT_EQ(cartCount(slateCartPlan(rows)).carts, 1);  // an empty slate still opens one cart
    for (int r : {0, 1, 2}) rows[r] = {"1", "2", "3", "4", "5", "1", "2"};
    EXPECT_EQ(cartCount(slateCartPlan(rows)).tips, 3);
    rows[8] = {"1", "2", "3", "4", "5", "1", "2"};
    // A row holding anything counts as a tip. Rows 1 to 3, 9 and 11 make five, and row 9 brings
    // the second cart.
    rows[10] = {"6", "", "", "", "", "", ""};  // a partial row goes, for completing in the cart
    const CartCount nine = cartCount(slateCartPlan(rows));
    EXPECT_EQ(nine.tips, 5);
    EXPECT_EQ(nine.carts, 2);
    // Lines in tip-file form count one tip each, and 17 lines need three carts of eight.
    const CartCount list = cartCount(listCartPlan(std::vector<std::string>(17, "1\t2\t3\t4\t5\t1\t2")));
    EXPECT_EQ(list.tips, 17);
    EXPECT_EQ(list.carts, 3);
}

}  // namespace
}  // namespace tombolix
