/*
 * Declares the popup that keeps the chosen material between opening, request and reply.
 */
#pragma once

#include "items/common/CountPopupWindow.h"

namespace crownlane {

struct MaterialItemTable;
struct ReplyPacket;

/// Sells pieces of one material for gold.
class SellMaterialWindow : public CountPopupWindow {
public:
    SellMaterialWindow();

    void InitGUI() override;
    void OpenWindow(const MaterialItemTable& item);
    void UpdateWindow() override;
    void ClicBtn();

    Routine REQ_SellMaterial();
    void RES_SellMaterial(const ReplyPacket& reply);

    // Not owned. It is null until the first OpenWindow, and UpdateWindow and the request read it
    // without a check.
    const MaterialItemTable* m_pMIT = nullptr;
    int m_ServerSellBasePrice = 10;
};

}  // namespace crownlane
