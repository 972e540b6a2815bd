// "tombolix-cli cart": the shopping-cart addresses of a tip file, with the ticket numbers the window would draw.
#include <gtest/gtest.h>

#include <sstream>

#include "core/base/random.h"
#include "core/base/dates.h"
#include "core/settings/settings_store.h"
#include "core/draws/draw_file.h"
#include "folder_test.h"
#include "core/handover/cart.h"
#include "core/handover/ticket_number.h"
#include "run_cli.h"

namespace {

using namespace tombolix;
using Result = test::CliResult;

class CliCartTest : public test::FolderTest {
protected:
    CliCartTest() : FolderTest("cart") {}

    Result cart(std::vector<std::string> args) const {
        args.insert(args.begin(), {"cart", "--folder", folder_.string(), "--settings", (folder_ / "none.conf").string()});
        return test::runCli(args, folder_.string());
    }

    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> result;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }

    // The numbers the window's drawing gives for this seed, one after the other.
    static std::vector<std::string> drawn(const std::vector<Ziehung>& sibling, TicketCheck level, std::uint32_t seed, int n) {
        Zufall random(seed);
        std::vector<std::string> tickets;
        for (int i = 0; i < n; ++i) tickets.push_back(ticketText(drawTicketNumber(sibling, level, random)));
        return tickets;
    }

    static std::string address(const std::string& ticket, AdditionalGames games, const CartSlots& tips) {
        return cartAddress(defaultCartSettings(), {.ticket = ticket, .games = games, .tips = tips});
    }
};

TEST_F(CliCartTest, SlateOfNineRowsGivesTwoCarts) {
    std::string rows;
    for (int r = 1; r <= 9; ++r) rows += std::to_string(r) + ",12,23,34,45,1,2\r\n";
    const std::string slate = file("tipps.vlt", rows);
    const Result r = cart({"--slate", slate, "--ticket", "0123456", "--glueck", "--seed", "4711"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Nine tips, and Glücksspirale with the Super 6 it brings along on each of the two tickets.
    EXPECT_EQ(r.err, "Kosten: 30,50\u00A0\u20AC\n");

    const AdditionalGames games{.spiel77 = false, .super6 = true, .glueck = true};
    CartSlots first, second;
    second.fill(std::string(kEmptyCartTip));
    for (int k = 0; k < 8; ++k) first[k] = std::to_string(k + 1) + ",12,23,34,45%2F1,2";
    second[0] = "9,12,23,34,45%2F1,2";
    // No sibling draw file: the second cart's number is the generator's first seven digits.
    EXPECT_EQ(lines(r.out), (std::vector<std::string>{address("0123456", games, first),
                                                      address(drawn({}, TicketCheck::None, 4711, 1)[0], games, second)}));
}

TEST_F(CliCartTest, ListTicketsComeFromTheSeedCheckedAgainstTheSiblingFile) {
    // Every five-digit ending below 50000 drawn: level 3 keeps only numbers whose third digit is 5 or more.
    std::vector<Ziehung> sibling;
    std::string bytes;
    for (int n = 0; n < 50000; ++n) {
        Ziehung z;
        std::string digits = std::to_string(n);
        digits.insert(0, 7 - digits.size(), '0');
        for (int i = 0; i < 7; ++i) z.spiel77[i] = static_cast<std::uint8_t>(digits[i] - '0');
        for (int i = 0; i < 6; ++i) z.super6[i] = static_cast<std::uint8_t>(digits[i + 1] - '0');
        sibling.push_back(z);
        const auto record = z.toBytes();
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    file("Zahlen08.dat", bytes);
    std::string entries;
    for (int i = 1; i <= 17; ++i) entries += std::to_string(i) + "\t20\t30\t40\t50\t\t\t1\t2\n";
    const std::string list = file("liste.txt", entries);

    struct Case {
        std::vector<std::string> options;
        TicketCheck level;
    };
    const Case cases[] = {
        {{}, TicketCheck::LastFive},  // the dialog's first level
        {{"--level", "0"}, TicketCheck::None},
        {{"--level", "4"}, TicketCheck::LastFour},  // every ending drawn: falls back to level 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        std::vector<std::string> args{"--list", list, "--seed", "99", "--spiel77"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Result r = cart(args);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "Kosten: 38,50\u00A0\u20AC\n");  // 17 entries, and Spiel 77 on each of the three tickets
        const std::vector<std::string> tickets = drawn(sibling, c.level, 99, 3);
        const CartPlan plan = listCartPlan(lines(entries));
        ASSERT_EQ(lines(r.out).size(), 3u);
        for (std::size_t g = 0; g < 3; ++g)
            EXPECT_EQ(lines(r.out)[g], address(tickets[g], {.spiel77 = true}, plan.carts[g]));
        if (c.level != TicketCheck::None) {
            for (const std::string& t : tickets) EXPECT_GE(t[2], '5');
        }
    }
}

TEST_F(CliCartTest, StoredSettingsNameTheHosts) {
    FileSettingsStore store(folder_ / "cart.conf");
    store.writeText("CartRedirectHost", "r.example");
    store.writeText("CartPortalHost", "p.example");
    store.writeBool("CartRedirectHttps", true);
    store.writeInt("UpDown8", 12);
    ASSERT_TRUE(store.save());
    const Result r = test::runCli({"cart", "--folder", folder_.string(), "--settings", (folder_ / "cart.conf").string(),
                                   "--slate", file("leer.vlt", ""), "--ticket", "7654321"},
                                  folder_.string());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "Kosten: 0,00\u00A0\u20AC\n");  // no tip goes, whatever the stored row count says
    ASSERT_EQ(lines(r.out).size(), 1u);  // an empty slate: one cart of empty slots
    EXPECT_TRUE(r.out.starts_with("https://r.example/click.asp?ref=")) << r.out;
    EXPECT_NE(r.out.find("https%3A%2F%2Fp.example%2Feurojackpot"), std::string::npos);
    EXPECT_NE(r.out.find("kasten8%3D,,,,%2F,%26laufzeit"), std::string::npos);
}

// A tip that is no valid tip, or a host that is no host name, is named on the error output before anything
// else: no cost, no address, exit code 1.
TEST_F(CliCartTest, RefusesTipsAndHostsBeforePrintingAnything) {
    const std::string good = "3\t17\t22\t38\t49\t\t\t2\t10\n";
    FileSettingsStore store(folder_ / "host.conf");
    store.writeText("CartPortalHost", "p.example/x?y=1#z");
    ASSERT_TRUE(store.save());
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::string refused = ". Es wird kein Warenkorb geöffnet.\n";
    const Case cases[] = {
        {{"--list", file("amp.txt", good + good + "3\t17\t22&x=1\t38\t49\t\t\t2\t10\n")},
         "--list: Zeile 3 der Tippliste ist kein gültiger Tipp: Zahl 3 „22&x=1“ ist keine Zahl" + refused},
        {{"--list", file("hoch.txt", "51\t17\t22\t38\t49\t\t\t2\t10\n" + good + "x\n")},
         "--list: Zeile 1 der Tippliste ist kein gültiger Tipp: Zahl 1 ist 51, erlaubt sind 1 bis 50. Es wird kein "
         "Warenkorb geöffnet. Weitere ungültige Zeilen: 1.\n"},
        // No draw file: the Euro numbers 1 to 10 the folder's history has always had.
        {{"--list", file("euro.txt", "3\t17\t22\t38\t49\t11\t2\n")},
         "--list: Zeile 1 der Tippliste ist kein gültiger Tipp: Eurozahl 1 ist 11, erlaubt sind 1 bis 10" + refused},
        {{"--slate", file("doppelt.vlt", "1,2,3,4,5,1,2\r\n7,8,7,9,10,1,2\r\n")},
         "--slate: Tippreihe 2 ist kein gültiger Tipp: Zahl 7 kommt zweimal vor" + refused},
        {{"--list", file("gut.txt", good), "--settings", (folder_ / "host.conf").string()},
         "Die Einstellung CartPortalHost „p.example/x?y=1#z“ ist kein Rechnername" + refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--ticket", "0123456"});
        const Result r = cart(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "tombolix-cli: " + c.err);
        EXPECT_EQ(r.out, "");
    }
}

// Once the folder's history holds a draw with Euro number 12, the list's Euro numbers may go up to 12.
TEST_F(CliCartTest, ListEuroNumbersFollowTheHistory) {
    const DrawFile draws(folder_);
    draws.createEmpty();
    Ziehung z;
    z.date = dayNumber(2022, 3, 25);
    for (int i = 0; i < 5; ++i) z.numbers[i] = static_cast<std::uint8_t>(i + 1);
    z.numbers[6] = 11;
    z.numbers[7] = 12;
    draws.append({z});
    const std::string list = file("liste.txt", "3\t17\t22\t38\t49\t11\t12\n");
    const Result r = cart({"--list", list, "--ticket", "0123456"});
    ASSERT_EQ(r.code, 0) << r.err;
    CartSlots tips;
    tips.fill(std::string(kEmptyCartTip));
    tips[0] = "3,17,22,38,49,11,12";  // a tip file's line: seven numbers, no gap
    EXPECT_EQ(lines(r.out), std::vector<std::string>{address("0123456", {}, tips)});
}

TEST_F(CliCartTest, RefusesBadArgumentsAndLongAddresses) {
    const std::string slate = file("tipps.vlt", "1,2,3,4,5,1,2\r\n");
    // Good tips, but a partner code that makes the address too long.
    FileSettingsStore store(folder_ / "lang.conf");
    store.writeText("CartPartnerCode", std::string(2100, 'A'));
    ASSERT_TRUE(store.save());
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const Case cases[] = {
        {{}, 2, "cart needs either --slate FILE or --list FILE"},
        {{"--slate", slate, "--list", slate}, 2, "cart needs either --slate FILE or --list FILE"},
        {{"--slate", slate, "--ticket", "123456"}, 2, "--ticket needs seven digits"},
        {{"--slate", slate, "--ticket", "12345x7"}, 2, "--ticket needs seven digits"},
        {{"--slate", slate, "--level", "5"}, 2, "--level needs 0 to 4"},
        {{"--slate", slate, "--rows", "3"}, 2, "unknown option --rows"},
        {{"--slate", slate, "--set", "UpDown8=3"}, 2, "--set and --lock belong to calc only"},
        {{"--slate", (folder_ / "missing.vlt").string()}, 1, "--slate"},
        {{"--list", file("lang.txt", "1\t2\t3\t4\t5\t\t\t1\t2\n"), "--settings", (folder_ / "lang.conf").string()},
         1,
         "tombolix-cli: Der 1. Warenkorb wird nicht geöffnet: seine Adresse wäre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const Result r = cart(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // The cart's options belong to it alone.
    const Result r = test::runCli({"eval", "--slate", slate, "--spiel77"}, folder_.string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("belong to cart only"), std::string::npos);
}

}  // namespace
