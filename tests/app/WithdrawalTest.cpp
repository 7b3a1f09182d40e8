/*
 * Plays the cash-out from the balance panel through the account form to the success page or the
 * records, in a running game that talks to a scripted server. A test first sets the answers and
 * changes `info`, then opens the pages, since opening is what serves `info` and launches the game.
 * After that it taps and types by small scripts and checks both sides: the toasts, texts and
 * windows on the screen, and the decrypted bodies that the server received. Much depends on how an
 * attempt ends, because a withdrawal that was delivered but left unanswered must not go out twice.
 */
#include "engine/core/Screen.h"
#include "engine/json/Json.h"
#include "engine/net/Web.h"
#include "engine/store/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/i18n/I18N.h"
#include "framework/toasts/UIRBMsgTip.h"
#include "framework/toasts/UIRBTipsCtr.h"
#include "rewards/withdrawal/UIWithdrawRecord.h"
#include "server/config/ServerSettings.h"
#include "tests/app/support/CashFixture.h"
#include "tests/engine/support/Frames.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Adds the account form to the cash-out: the values typed into Kite's three inputs, which return
// in the expected bodies, and a counter that pairs a press with the request it made.
class AccountForm : public CashFixture {
protected:
    static constexpr const char* kPhone = "11987650001";
    static constexpr const char* kName = "Zuleica Quintanilha";
    static constexpr const char* kDocument = "70431258899";

    // Provider 0 and amount 0 are Kite's first item, 1 BRL for 1000 coins, unless the test has
    // reordered `info` beforehand.
    void OpenAndFillIn() {
        OpenCashOut();
        OpenForm(0, 0);
        Fill("accountNo", kPhone);
        Fill("fullName", kName);
        Fill("documentId", kDocument);
    }
    void CloseForm() { Play("tap UIRBWithdraw/btnClose; gone UIRBWithdraw"); }
    /// Presses the send button, and gives the request that it made.
    JsonValue Send() {
        Play("tap btnSend; wait 0.3");
        // The server keeps the bodies of the whole test, and the counter picks the next one. That
        // is the newest only if earlier presses that reached the server also went through Send;
        // after one made by ToastsOf, the index would point at that older body. If no such request
        // came, at() throws.
        return Posted(kObtainPath).at(sent_++);
    }
    std::string Journal() { return ReadWholeFile(driver().dataFolder() / "analytics.jsonl").value(); }

private:
    std::size_t sent_ = 0;
};

TEST_F(AccountForm, SendsWhatWasTypedAndThenShowsTheSuccessPageOnce) {
    // Goes in before the launch, and adds to the fixture's answer the groupLink that httpsTxt
    // opens near the end.
    remote.On("/st", Script::Good(R"({"earningSwitch":1,"adConf":{},"groupLink":"https://example.org/group"})"));
    OpenAndFillIn();
    Play("expect payName Kite; expect phoneNum +55; expect UIRBWithdraw/rnBalanceMoney BRL 10.5");
    CloseForm();
    // Item 2 takes a typed amount. The inputs are not filled in again for it, so the body expected
    // below also shows that closing the form kept them.
    Play("tap goContent_trans/2; tap customWithdrawalAmountInput; type 7; tap btnWithdrawCash; wait 0.5");

    // 7 units at 1000 coins each leave 10500 - 7000 = 3500. Serve has to run again, because it
    // turned `info` into JSON before this change.
    info.udCoin = 3500;
    Serve();
    EXPECT_THAT(ToastsOf("tap btnSend"), ElementsAre(I18N::GetValue("Withdrawal_successful")));
    // The leading 2 and the 7 go with the typed amount; a fixed one has 1 and 0 there. 11 and 3
    // are the ids of Kite and its third item, and "TAX" is Kite's first document type, as nothing
    // was picked in the dropdown.
    const WithdrawalRequestData expected{2, kPhone, "", kName, "TAX", kDocument, 7, 11, 3};
    EXPECT_THAT(Posted(kObtainPath), ElementsAre(JsonValue::Parse(ToJson(expected))));
    EXPECT_THAT(Journal(), HasSubstr("cashRevenue_True"));

    Play("gone UIRBWithdraw; until UIWithdrawSuccess");
    // From its first frame nothing shows through the panel: neither the cash page nor the confetti behind the words.
    const Object& panel = At("UIWithdrawSuccess/panel");
    for (const PlacedGraphic& each : Overlay::graphics()) {
        if (each.graphic->object().IsBelow(panel)) EXPECT_EQ(each.surroundings->opacity, 1);
    }
    Play("wait 0.5");
    // The lookup throws if the page draws no confetti, so an empty list cannot come from confetti
    // that is missing.
    EXPECT_THAT(TextsUnderConfettiIn("UIWithdrawSuccess"), IsEmpty());
    Play("tap httpsTxt");
    EXPECT_THAT(driver().opened(), ElementsAre("https://example.org/group"));
    Play("tap UIWithdrawSuccess/btnClose; gone UIWithdrawSuccess; expect UIRBWithdrawCash/rnBalanceCoin 3500");
    OpenForm(0, 0);
    CloseForm();
    EXPECT_FALSE(Shown("UIWithdrawSuccess"));
}

TEST_F(AccountForm, AnyShownInputThatIsEmptyIsRefused) {
    OpenAndFillIn();
    for (const char* input : {"accountNo", "fullName", "documentId"}) {
        Fill(input, "");
        EXPECT_THAT(ToastsOf("tap btnSend"), ElementsAre(I18N::GetValue("verify_your_account"))) << input;
        // Fills the input again, so that in the next round just one input is empty and the refusal
        // has a single cause.
        Fill(input, "1");
    }
    EXPECT_THAT(Posted(kObtainPath), IsEmpty());
}

/// On screens of every shape.
class RefusalToast : public AccountForm, public testing::WithParamInterface<glm::ivec2> {
protected:
    static Rect BoundsOf(std::string_view path) { return At(path).Get<RectTransform>()->screenBounds(); }
};

TEST_P(RefusalToast, StandsAloneClearOfTheButtonPressedAndOfThePanelsRim) {
    // Has to be set before OpenCashOut, which launches the game with these options.
    options.size = GetParam();
    OpenCashOut();
    OpenForm(0, 0);
    // The form is empty, so both presses are refused with the same message, and the second must
    // not add another toast. The lookup by name below also counts on there being one.
    Play("tap btnSend; wait 0.2; tap btnSend");
    ASSERT_EQ(UIRBTipsCtr::I->trsRoot->GetAllBelow<UIRBMsgTip>().size(), 1);

    const Rect button = BoundsOf("btnSend");
    const Rect panel = BoundsOf("UIRBWithdraw/panel");
    // Still, rising, and fading.
    for (const char* wait : {"wait 0.1", "wait 0.6", "wait 0.6", "wait 0.5"}) {
        // The waits add up: the toast is measured about 0.1, 0.7, 1.3 and 1.8 seconds after the
        // second press.
        Play(wait);
        const Rect toast = BoundsOf("UIRBMsgTip");
        EXPECT_FALSE(toast.Overlaps(button)) << wait;
        // With two opposite corners inside, the whole rectangle is inside. A toast wholly within
        // the panel or wholly off it passes; one that crosses the rim fails.
        const bool over = panel.Contains(toast.min) && panel.Contains(toast.max());
        EXPECT_TRUE(over || !toast.Overlaps(panel)) << wait;
    }
}

TEST_P(RefusalToast, StandsClearOnlyOfAButtonThatIsStillInSight) {
    options.size = GetParam();
    OpenAndFillIn();
    Web::FinishEachFrame(0.2);
    // The outcome is not known, so the records come on top of the form and its button, with nothing in them yet.
    remote.On(kObtainPath, [](const auto&) {
        Script::Answer answer = Script::Good(R"({"udCoin":9500})");
        answer.manner = Script::Answer::Manner::HangUp;
        return answer;
    });
    Play("tap btnSend; until UIWithdrawRecord; wait 0.5");
    ASSERT_EQ(OpenWindows().back(), "UIWithdrawRecord");
    // The fixture's `{}` for kRecordPath leaves the list empty and this hint up. The button is
    // covered by now, so the hint is what the toast must not hide.
    EXPECT_FALSE(BoundsOf("UIRBMsgTip").Overlaps(BoundsOf("UIWithdrawRecord/emptyHint")));
}

// Portrait at 9:16, a longer portrait at 9:20 and landscape at 16:9. Both tests of the suite run
// at each size, which makes six runs.
INSTANTIATE_TEST_SUITE_P(Sizes, RefusalToast,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 2400), glm::ivec2(1280, 720)));

TEST_F(AccountForm, ARefusalOrAFailureKeepsTheFormAndWhatWasTyped) {
    OpenAndFillIn();
    remote.On(kObtainPath, Script::Refusal("5000", "Not today"));
    // A refusal brings the server's own words and then the general message. The failures below
    // carry no such words, so there the general message stands alone.
    EXPECT_THAT(ToastsOf("tap btnSend"), ElementsAre("Not today", "Withdrawal fail"));
    for (const Script::Answer& failure : {Script::Answer{.status = 500}, Script::Answer{.body = "garbled"}}) {
        remote.On(kObtainPath, failure);
        EXPECT_THAT(ToastsOf("tap btnSend; wait 0.5"), ElementsAre("Withdrawal fail"));
    }
    EXPECT_EQ(OpenWindows().back(), "UIRBWithdraw");
    EXPECT_EQ(TextAt("accountNo"), kPhone);
    // Three presses have been made by now; equal first and last bodies mean that the failures in
    // between changed nothing in the form.
    EXPECT_EQ(Posted(kObtainPath).back(), Posted(kObtainPath).front());
    EXPECT_THAT(Journal(), testing::AllOf(HasSubstr("cashRevenue_False"), Not(HasSubstr("cashRevenue_True"))));
}

TEST_F(AccountForm, SendsTheDocumentTypeThatIsShownAndNothingThatIsHidden) {
    info.paymentProviders.push_back(info.paymentProviders[0]);
    info.paymentProviders[2].inputParams.document.documentType = {{"Permit", "PERMIT"}};
    // The order becomes Kite, its copy with the single type "Permit", then Acorn, so OpenForm(1,
    // 0) opens the copy.
    std::swap(info.paymentProviders[1], info.paymentProviders[2]);
    // A refusal leaves the form open, which lets Send be called twice in a row.
    remote.On(kObtainPath, Script::Refusal("5000"));
    OpenAndFillIn();
    // Items count from zero: Tax, Card, Passport. Item2 therefore stands for "PASS".
    Play("tap dropdown; wait 0.2; tap dropdown/Item2; wait 0.2");
    EXPECT_EQ(Send()["documentType"].AsText(), "PASS");
    EXPECT_EQ(Send()["documentType"].AsText(), "PASS");

    CloseForm();
    OpenForm(0, 0);
    Play("expect dropdown Passport");
    EXPECT_EQ(Send()["documentType"].AsText(), "PASS");

    CloseForm();
    // The copy has one type, so the third choice made for Kite has no counterpart here. The
    // dropdown must show, and send, what this provider offers.
    OpenForm(1, 0);
    Play("expect dropdown Permit");
    EXPECT_EQ(Send()["documentType"].AsText(), "PERMIT");

    CloseForm();
    // Index 2 is Acorn since the swap. The page is then closed and opened again, because
    // OpenCashOut serves the changed list on its way.
    info.paymentProviders = {info.paymentProviders[2]};
    Play("tap BtnClose; gone UIRBWithdrawCash");
    OpenCashOut();
    OpenForm(0, 0);
    EXPECT_EQ(ActiveChildren("accountTypeRoot"), 1);
    // Types without Fill, so the test itself does not clear what the account input held for Kite.
    Play("expect accountNo/hint Your e-mail; tap accountNo; type a@example.org");
    // Name and document number were typed for Kite, but Acorn does not show those inputs, so both
    // are expected empty. 12 and 4 are the ids of Acorn and its item.
    const WithdrawalRequestData expected{1, "a@example.org", "", "", "", "", 0, 12, 4};
    EXPECT_EQ(Send(), JsonValue::Parse(ToJson(expected)));
}

TEST_F(AccountForm, AsksForNoDocumentNumberIfTheProviderDescribesNone) {
    info.paymentProviders[0].inputParams.document.documentId.reset();
    OpenCashOut();
    OpenForm(0, 0);
    EXPECT_FALSE(Shown("documentId"));
    Fill("accountNo", kPhone);
    Fill("fullName", kName);
    // The records open above the form, which keeps what was typed.
    Play("tap UIRBWithdraw/btnRecord; until UIWithdrawRecord; wait 0.5");
    Play("tap UIWithdrawRecord/btnClose; gone UIWithdrawRecord");
    // Taking away documentId empties the number alone; the type "TAX" is still sent.
    const WithdrawalRequestData expected{1, kPhone, "", kName, "TAX", "", 0, 11, 1};
    EXPECT_EQ(Send(), JsonValue::Parse(ToJson(expected)));
}

TEST_F(AccountForm, AnInputThatTheServerLeavesUnexplainedIsPlainTextAndSaysWhatItIsFor) {
    InputParams& params = info.paymentProviders[0].inputParams;
    // With empty texts the hints have to come from the game's own translations, which are compared
    // by key below.
    params.accountNo.displayText = params.fullName.displayText = params.document.documentId->displayText = "";
    params.accountNo.inputType = "IBAN";
    params.document.documentType.clear();
    OpenAndFillIn();
    EXPECT_EQ(At("accountNo").Get<InputField>()->contentType(), ContentType::Any) << "a kind of input not known";
    // The first pair settles the element type, and the braced ones after it are converted to it.
    for (const auto& [input, key] :
         {std::pair("accountNo", "account_number"), {"fullName", "full_name"}, {"documentId", "document_number"}}) {
        EXPECT_EQ(TextAt(std::string(input) + "/hint"), I18N::GetValue(key)) << input;
    }
    EXPECT_FALSE(Shown("dropdown")) << "a document without types to choose from";
    EXPECT_EQ(Send()["documentType"].AsText(), "");
}

TEST_F(AccountForm, NeitherTheRequestNorAnAnswerThatQuotesItIsLoggedEvenInCipher) {
    const std::string notice = fmt::format("{} is not the account of {}", kPhone, kName);
    const Script::Answer refusal = Script::Refusal("5000", notice);
    remote.On(kObtainPath, refusal);
    OpenAndFillIn();
    // Starts once the form is filled in, so it holds what the press and its answer cause.
    const engine::test::LogCapture log;
    EXPECT_THAT(ToastsOf("tap btnSend"), testing::Contains(notice));
    // Shows that the capture saw the request at all; with an empty log the checks below would pass
    // without meaning anything.
    ASSERT_TRUE(log.Contains(kObtainPath));
    // The phone number is looked for as plain text, and the two bodies exactly as they were sent,
    // the request's being Base64 over its cipher.
    for (const std::string& secret : {std::string(kPhone), remote.requests(kObtainPath).at(0).body, refusal.body}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
    EXPECT_THAT(Journal(), Not(HasSubstr(kPhone)));
}

TEST_F(AccountForm, PressesWhileItWaitsOrLeavesSendNothingMore) {
    OpenAndFillIn();
    // Both buttons are looked up before the loop, as At throws for a path that is no longer shown.
    const Ref<Button> send = At("btnSend").Get<Button>();
    const Ref<Button> close = At("UIRBWithdraw/btnClose").Get<Button>();
    send->Click();
    send->Click();
    for (int frame = 0; frame < 30; ++frame) {
        driver().Step();
        send->Click();
        // Leaves the form only after the request has arrived, so that closing cannot keep the
        // withdrawal from being sent.
        if (!Posted(kObtainPath).empty()) close->Click();
    }
    Play("until UIWithdrawSuccess 1");
    // Two presses before the loop and 30 in it make 32, for one request.
    EXPECT_EQ(Posted(kObtainPath).size(), 1);
    // The fixture's answer to "/st" has no groupLink, so there is no link to offer.
    EXPECT_FALSE(Shown("httpsTxt"));
}

TEST_F(AccountForm, APressSendsOneWithdrawalAndRepeatsOnlyWhatNeverReachedTheServer) {
    OpenAndFillIn();
    // So that a server which keeps quiet costs a moment, not the quarter of a minute of a real time-out.
    Web::FinishEachFrame(0.2);
    const struct {
        const char* failure;
        Script::Answer answer;
        std::size_t received;
        // Tries made by the game, counted by the error lines in its log, whereas `received` counts
        // what reached the server. A refused connection gives 4 and 0: the first try and three
        // repeats. A 502 comes from a server that has the request, so it stays at 1 and 1.
        std::size_t attempts;
    } cases[] = {{"a bad gateway", {.status = 502}, 1, 1}, {"a refused connection", {}, 0, 4}};
    for (const auto& [failure, answer, received, attempts] : cases) {
        SCOPED_TRACE(failure);
        remote.On(kObtainPath, answer);
        // The address is not put back afterwards, so this case has to stay the last one.
        if (received == 0) ServerSettings::Current().baseUrl = "http://127.0.0.1:1";
        // The server's count runs on through the cases: it is 1 when the second begins, and must
        // still be 1 after it.
        const std::size_t before = remote.requests(kObtainPath).size();
        const engine::test::LogCapture log;
        EXPECT_THAT(ToastsOf("tap btnSend; wait 0.5"), ElementsAre("Withdrawal fail"));
        EXPECT_EQ(remote.requests(kObtainPath).size() - before, received);
        EXPECT_EQ(static_cast<std::size_t>(std::ranges::count_if(log.lines(),
                                                                 [](const std::string& line) {
                                                                     return line.find("responseData_Error") !=
                                                                                std::string::npos &&
                                                                            line.find(kObtainPath) != std::string::npos;
                                                                 })),
                  attempts);
        EXPECT_EQ(OpenWindows().back(), "UIRBWithdraw");
    }
}

TEST_F(AccountForm, AWithdrawalLeftUnansweredShowsWhatTheServerThenHoldsAndIsNeverSentAgain) {
    using Manner = Script::Answer::Manner;
    OpenAndFillIn();
    Web::FinishEachFrame(0.2);
    // The server takes the first amount, 1000 coins, and then fails to say so.
    std::atomic<bool> paid = false;
    // Copied before the first withdrawal: 10500 - 1000 = 9500 coins, and 10.5 - 1 = 9.5 BRL.
    WithdrawalInfoData after = info;
    after.udCoin -= 1000;
    after.udAmount -= 1;
    WithdrawalRecordListData record{{{{1, WithdrawalRecordRequestData::kUnderReview, 1000, "BRL", 0, 0, 0, "BR", 1}}}};
    // Set after OpenAndFillIn, whose Serve puts its own answer on this path. The handler reads
    // `paid` at each request, so the same question gets the old balances before the withdrawal and
    // the new ones after it.
    remote.On(kInfoPath, [&](const auto&) { return Script::Good(ToJson(paid ? after : info)); });
    remote.On(kRecordPath, [&](const auto&) { return Script::Good(paid ? ToJson(record) : R"({"record":[]})"); });
    const auto takeAndThen = [&](Manner manner) {
        // `manner` is captured by value because the handler runs after this lambda has returned;
        // `paid` belongs to the test and outlives both. It turns true however the answer is then
        // lost.
        remote.On(kObtainPath, [&paid, manner](const auto&) {
            paid = true;
            Script::Answer answer = Script::Good(R"({"udCoin":9500})");
            answer.manner = manner;
            return answer;
        });
    };
    std::size_t sent = 0;
    for (const auto& [what, manner] : {std::pair("a hang-up after the request", Manner::HangUp),
                                       {"an answer later than the time-out", Manner::Silent},
                                       {"a reset", Manner::Reset},
                                       {"an answer cut short", Manner::Cut}}) {
        SCOPED_TRACE(what);
        paid = false;
        takeAndThen(manner);
        EXPECT_THAT(ToastsOf("tap btnSend; wait 0.5"), ElementsAre(I18N::GetValue("withdrawal_unknown")));
        // One more body a round: the answer is lost after the request was delivered, so a repeat
        // would be a second withdrawal.
        EXPECT_EQ(Posted(kObtainPath).size(), ++sent);
        Play("until UIWithdrawRecord; expect recordList/content/0/money 1000 = 1");
        Play("expect UIRBWithdraw/rnBalanceMoney BRL 9.5; expect UIRBWithdraw/rnBalanceCoin 9500");
        Play("expect UIRBWithdrawCash/rnBalanceMoney BRL 9.5; expect RpInfoRoot/txtFRB 9500");
        EXPECT_EQ(DNDataManager::Instance().udCoin(), 9500);
        Play("tap UIWithdrawRecord/btnClose; gone UIWithdrawRecord");
        EXPECT_EQ(OpenWindows().back(), "UIRBWithdraw");
        // The game now stands at 9500. As `paid` returns to false in the next round, `info` must
        // hold that state too, or the server would go back to 10500.
        info = after;
    }

    // Until the balances have come, a press asks for them again and sends nothing.
    paid = false;
    takeAndThen(Manner::HangUp);
    // "Busy" meets the question that follows the lost withdrawal, and the good answer meets the
    // one that the next press asks.
    remote.On(kInfoPath, {Script::Refusal("5000", "Busy"), Script::Good(ToJson(after))});
    EXPECT_THAT(ToastsOf("tap btnSend; wait 0.5"), ElementsAre(I18N::GetValue("withdrawal_unknown"), "Busy"));
    EXPECT_EQ(Posted(kObtainPath).size(), ++sent);
    Play("tap UIWithdrawRecord/btnClose; gone UIWithdrawRecord; expect UIRBWithdraw/rnBalanceCoin 9500");
    // Counted right before the press, which must add one question for the balances and no
    // withdrawal.
    const std::size_t asked = remote.requests(kInfoPath).size();
    Play("tap btnSend; wait 0.5; until UIWithdrawRecord; tap UIWithdrawRecord/btnClose; gone UIWithdrawRecord");
    EXPECT_EQ(Posted(kObtainPath).size(), sent);
    EXPECT_EQ(remote.requests(kInfoPath).size(), asked + 1);
    // The balances have come, so the next press is a withdrawal again and meets this refusal.
    remote.On(kObtainPath, Script::Refusal("5000"));
    EXPECT_THAT(ToastsOf("tap btnSend"), ElementsAre("Withdrawal fail")) << "the next press sends again";
    EXPECT_EQ(Posted(kObtainPath).size(), ++sent);
}

TEST_F(AccountForm, UntilTheBalancesComeAFormOpenedAfreshSendsNothingEither) {
    OpenAndFillIn();
    Script::Answer hangUp = Script::Good("{}");
    hangUp.manner = Script::Answer::Manner::HangUp;
    remote.On(kObtainPath, hangUp);
    // Goes in after the page has opened with its balances, since OpenAndFillIn would replace it.
    remote.On(kInfoPath, Script::Refusal("5000", "Busy"));
    Play("tap btnSend; wait 0.5; until UIWithdrawRecord; tap UIWithdrawRecord/btnClose; gone UIWithdrawRecord");
    CloseForm();
    // Another provider in a newly opened form: the hold on sending must outlast the form in which
    // it began.
    OpenForm(1, 0);
    Fill("accountNo", "zuleica@example.org");
    const std::size_t asked = remote.requests(kInfoPath).size();
    Play("tap btnSend; wait 0.5");
    EXPECT_EQ(Posted(kObtainPath).size(), 1);
    EXPECT_EQ(remote.requests(kInfoPath).size(), asked + 1);
}

TEST_F(AccountForm, WithEarningOffItWaitsAndSendsNothing) {
    OpenAndFillIn();
    // Changed in the running game, because the server's answer at the launch said 1.
    DNDataManager::Instance().Edit().aDStrategyResponseData->data->earningSwitch = 0;
    // The loading tip must still be up 1.9 seconds after the press and go within another 3.2, so
    // about 5.1 seconds at the latest.
    Play("tap btnSend; wait 1.9; until UIAdLoadingTip 0");
    EXPECT_THAT(ToastsOf("gone UIAdLoadingTip 3.2"), ElementsAre(I18N::GetValue("adErr")));
    EXPECT_THAT(Posted(kObtainPath), IsEmpty());
    EXPECT_TRUE(Shown("UIRBWithdraw"));
}

class Records : public CashFixture {
protected:
    /// Record `i` is of `i` coins.
    static Script::Answer List(int count, int status) {
        WithdrawalRecordListData list;
        for (int i = 0; i < count; ++i) {
            // The coins equal the index, so a cell's text tells which record it shows: the third
            // one reads "2 = 2.5".
            list.record.push_back({{i, status, i, "IDR", 0, 0, 0, "ID", 2.5f}, "2026-01-02 03:04"});
        }
        return Script::Good(ToJson(list));
    }
    void OpenRecords() { Play("tap BtnRecord; until UIWithdrawRecord; wait 0.5"); }
    static UIWithdrawRecord& window() { return *At("UIWithdrawRecord").Get<UIWithdrawRecord>(); }
    static int CellsShown() { return ActiveChildren("recordList/content"); }
};

TEST_F(Records, EachTabAsksForItsStatusAndTheNextOpeningStartsOnTheLastOne) {
    // The refusal meets the first opening, and the lists meet the three changes of tab that
    // follow, the last of them with an empty one.
    remote.On(kRecordPath, {Script::Refusal("5000", "Busy"), List(3, 1), List(3, 2), List(0, 1)});
    OpenCashOut();
    EXPECT_THAT(ToastsOf("tap BtnRecord; wait 0.3"), ElementsAre("Busy"));
    EXPECT_EQ(CellsShown(), 0);

    Play("tap groupTab/1; wait 0.2; expect recordList/content/2/uISwitchChild Completed");
    Play("expect recordList/content/2/money 2 = 2.5; expect content/2/country ID/IDR; expect content/2/times 03:04");
    Play("tap groupTab/0; wait 0.2; expect recordList/content/2/uISwitchChild Reviewing");
    Play(
        "tap groupTab/1; wait 0.2; until recordList/emptyHint 0; tap UIWithdrawRecord/btnClose; gone UIWithdrawRecord");
    OpenRecords();
    EXPECT_TRUE(Shown("groupTab/1/line") && !Shown("groupTab/0/line"));

    std::vector<std::int64_t> asked;
    for (const JsonValue& request : Posted(kRecordPath)) asked.push_back(request["status"].AsInteger());
    // The first tab asks for status 2 and the second for 1. Opening, second, first and second tab
    // give 2, 1, 2, 1; the new opening adds a 1, as it starts on the second tab.
    EXPECT_THAT(asked, ElementsAre(2, 1, 2, 1, 1));
}

TEST_F(Records, ALateAnswerForTheOtherTabDoesNotFillTheList) {
    remote.On(kRecordPath, {List(2, 2), List(5, 1), Script::Refusal("5000")});
    OpenCashOut();
    OpenRecords();
    // Both changes are made with no frame between them, so the answer for the second tab finds the
    // first one chosen again.
    window().groupTab->ToggleTab(1);
    window().groupTab->ToggleTab(0);
    Play("wait 0.3; gone UIAdLoadingTip 0");
    EXPECT_EQ(Posted(kRecordPath).size(), 3);
    // The two cells are from the opening. The late list would make five, and the refusal brings
    // none.
    EXPECT_EQ(CellsShown(), 2);
}

TEST_F(Records, ShowsMarkupAndEndlessTextsAsTheyAreAndAnyStatus) {
    const std::string endless = "<size=900>X</size>" + std::string(600, 'W');
    WithdrawalRecordListData list;
    for (const int status : {-1, 99}) list.record.push_back({{1, status, 1, endless, 0, 0, 0, endless, 1}, endless});
    remote.On(kRecordPath, Script::Good(ToJson(list)));
    OpenCashOut();
    OpenRecords();
    for (const std::string cell : {"recordList/content/0", "recordList/content/1"}) {
        Play(fmt::format("expect {0}/country <size; expect {0}/times <size", cell));
        EXPECT_EQ(TextAt(cell + "/uISwitchChild"), I18N::GetValue("status_unknown"));
        // Even beside a text of hundreds of letters, the middle of the status must not be pushed
        // past the screen's right edge.
        EXPECT_LT(At(cell + "/uISwitchChild").Get<RectTransform>()->screenBounds().center().x, Screen::kWidth);
    }
    Play("tap groupTab/1; wait 0.2; tap UIWithdrawRecord/btnClose; gone UIWithdrawRecord");
}

TEST_F(Records, TenThousandScrollWithOnlyTheVisibleCellsAlive) {
    remote.On(kRecordPath, List(10'000, 2));
    OpenCashOut();
    OpenRecords();
    ASSERT_EQ(window().recordList->totalCount(), 10'000);
    // Goes from 1 to 0 in 21 stops; 0 is the end of the list, where the last record is then looked
    // for.
    for (int step = 20; step >= 0; --step) {
        window().recordList->SetVerticalNormalizedPosition(static_cast<float>(step) / 20);
        Play("wait 0.05");
        // Counts inactive children as well, unlike CellsShown, so spare cells fall under the limit
        // too.
        ASSERT_LE(At("recordList/content").childCount(), 10);
    }
    const std::string last = fmt::format("recordList/content/{}", CellsShown() - 1);
    EXPECT_EQ(TextAt(last + "/money"), "9999 = 2.5");
    Play("tap UIWithdrawRecord/btnClose; gone UIWithdrawRecord");
}

}  // namespace
}  // namespace app
