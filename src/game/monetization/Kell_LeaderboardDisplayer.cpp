/*
 * Fills a leaderboard panel afresh for each request: the class names are looked up, the results
 * are hidden behind the waiting node, and a routine asks `KellUserData` for the page. The answer
 * lands in the member `fetched`, from which `UpdateSlots` shows the lines and the player's own, or
 * the error node. A failed request is turned into an empty page, so it looks the same to the
 * player as a board with nothing on it.
 */
#include "game/monetization/Kell_LeaderboardDisplayer.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Node.h"
#include "game/core/KellHelper.h"
#include "kits/localization/Localization.h"

namespace forecourt {

void LeaderBoardSlot::Init(int index, std::string className, std::string name, std::string points) {
    const Color colours[] = {level1, level2, level3, level4, level5};
    if (indexText) indexText->SetPlainText("#" + std::to_string(index));
    if (classText) {
        classText->SetPlainText(std::move(className));
        // Rank classes count from 1 and the array from 0: rank 7 is in class 3, so it takes
        // `colours[2]`, which is `level3`. `GetMyClass` indexes its names the same way, so both
        // arrays must keep the same order.
        classText->SetColor(colours[KellUserData::RankClass(index) - 1]);
    }
    if (playerNameText) playerNameText->SetPlainText(std::move(name));
    if (pointText) pointText->SetPlainText(std::move(points));
}

void LeaderBoardSlot::InitMe(int rank, std::string className, std::string name, std::string score, TexturePtr avatar) {
    Init(rank, std::move(className), std::move(name), std::move(score));
    if (!avatarBar) return;
    // Without a picture, what lies behind it shows.
    avatarBar->GetNode().SetActive(avatar != nullptr);
    avatarBar->SetTexture(std::move(avatar));
}

void Kell_LeaderboardDisplayer::Localize() {
    std::string* texts[] = {&level1, &level2, &level3, &level4, &level5};
    for (int level = 0; level < 5; ++level)
        *texts[level] = Localization::Get("ui_leaderboard_level" + std::to_string(level + 1));
}

std::string Kell_LeaderboardDisplayer::GetMyClass(int rank) const {
    const std::string* texts[] = {&level1, &level2, &level3, &level4, &level5};
    return *texts[KellUserData::RankClass(rank) - 1];
}

void Kell_LeaderboardDisplayer::GetLeaderBoard() {
    Localize();
    if (waitingData) waitingData->SetActive(true);
    for (Node* hidden : {slotParent.Get(), refeshBttn.Get(), errorData.Get()})
        if (hidden) hidden->SetActive(false);
    if (mySlot) mySlot->GetNode().SetActive(false);
    UpdateLeaderBoard();
}

void Kell_LeaderboardDisplayer::UpdateLeaderBoard() {
    if (const KellUserData* store = KellUserData::Instance(); store && store->isConnectSteam) Start(Fetch());
}

Routine Kell_LeaderboardDisplayer::Fetch() {
    // The page is written through a reference while this routine is suspended, so it goes into a
    // member and not a temporary.
    co_await KellUserData::Instance()->GetLeaderBoard(id, fetched);
    UpdateSlots(fetched ? *fetched : LeaderBoardInfo());
}

void Kell_LeaderboardDisplayer::UpdateSlots(const LeaderBoardInfo& page) {
    if (waitingData) waitingData->SetActive(false);
    if (page.IsEmpty()) {
        if (errorData) errorData->SetActive(true);
    } else {
        if (slotParent) slotParent->SetActive(true);
        if (refeshBttn) refeshBttn->SetActive(true);
        // Slots and lines are paired by index. With 10 slots and 3 lines, slots 3 to 9 are
        // switched off; lines beyond the last slot are not shown.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i]) continue;
            const bool isFilled = i < page.players.size();
            if (isFilled) {
                const LeaderBoardPlayer& player = page.players[i];
                slots[i]->InitMe(player.rank, GetMyClass(player.rank), player.playerName,
                                 KellHelper::GetFormat(player.score), player.playerAvatar);
            }
            slots[i]->GetNode().SetActive(isFilled);
        }
    }
    // A default `myInfo` means the player has no line. This also runs for an empty page, where it
    // hides `mySlot`.
    const bool hasMine = !(page.myInfo == LeaderBoardPlayer());
    if (hasMine && mySlot)
        mySlot->InitMe(page.myInfo.rank, GetMyClass(page.myInfo.rank), page.myInfo.playerName,
                       KellHelper::GetFormat(page.myInfo.score), page.myInfo.playerAvatar);
    if (mySlot) mySlot->GetNode().SetActive(hasMine);
}

}  // namespace forecourt
