#include "items/FarmWindow.h"

#include "base/Clock.h"
#include "engine/ports/Ports.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "protocol/ReplyPacket.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

Routine FarmWindow::REQ_getfarminfo() { return Main::m_PHPServerLayer->Send("getfarminfo"); }

void FarmWindow::RES_getfarminfo(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int plot = row.Int(1);
        if (plot < 0 || plot >= kFarmPlotCount) throw BadReply("no such plot");
        m_FarmSlots[plot] = {Main::m_GameTableManager->Find_FAT_Table(row.Int(2)), row.Double(4),
                             GetPorts().m_Clock.Now(), row.Int(3)};
    });
}

}  // namespace crownlane
