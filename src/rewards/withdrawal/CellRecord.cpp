/*
 * Receives a record from the recycling list, keeps it and writes it into the cell's texts, such as
 * "BR/BRL" for the country and currency.
 */
#include "rewards/withdrawal/CellRecord.h"

#include "engine/culture/FormatText.h"
#include "engine/ui/controls/RecyclingList.h"

namespace rewards {

bool CellRecord::OnMessage(const Message& message) {
    return message.Deliver(RecyclingList::kCellMessage, this, &CellRecord::ScrollCellContent);
}

void CellRecord::ScrollCellContent(const WithdrawalRecordData& record) {
    withdrawalRecordData = record;
    Init(record);
}

void CellRecord::Init(const WithdrawalRecordData& record) {
    country->SetText(record.countryCode + "/" + record.currencyCode);
    money->SetText(FormatText("{0} = {1}", record.coin, record.amount));
    times->SetText(record.createTime);
    // The status is used directly as the view's index, so the views must stand in the order of the
    // status numbers.
    uISwitchChild->SetIndex(record.status);
}

}  // namespace rewards
