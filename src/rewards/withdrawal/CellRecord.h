#pragma once

#include "engine/ui/Text.h"
#include "kit/index/UISwitchChild.h"
#include "rewards/Floor.h"
#include "server/records/WithdrawalRecords.h"

namespace rewards {

/// One withdrawal in the list of records.
class CellRecord : public Behaviour<CellRecord> {
public:
    /// The codes of the country and of the currency.
    Ref<Text> country;
    /// The coins, and the money that they came to.
    Ref<Text> money;
    /// When it was made.
    Ref<Text> times;
    /// A view for each status, by its number.
    Ref<UISwitchChild> uISwitchChild;

    WithdrawalRecordData withdrawalRecordData;

    void ScrollCellContent(const WithdrawalRecordData& record);
    void Init(const WithdrawalRecordData& record);

private:
    bool OnMessage(const Message& message) override;
};

}  // namespace rewards
