#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/Toggle.h"
#include "protocol/ReplyPacket.h"

namespace crownlane {

/// What the deck board and the comment boards share: the posts held in the order they came, page after page, with
/// a post that comes again kept as it was; likes; and the realigning of the scroll bar after a clearing.
template <class Post>
class NoticeBoard {
public:
    static constexpr float kIdle = 1e9F;
    static constexpr float kRealignDelay = 0.25F;
    using Draw = std::function<void(Node& cell, const Post& post)>;

    /// The list's cells are made by `create` and drawn by `draw`; "Empty" below `empty` shows while nothing is held.
    void Bind(RecyclingList& list, Node* empty, const std::function<void(Node&)>& create, Draw draw) {
        m_List = &list;
        m_Empty = empty;
        m_List->OnCreate(create);
        m_List->OnFill([this, draw = std::move(draw)](Node& cell, int index) {
            if (index >= 0 && static_cast<size_t>(index) < m_Posts.size()) draw(cell, m_Posts[index]);
        });
    }

    /// The two toggles of the order, which every clearing sets to `m_SortType`.
    void ShowOrderOn(Toggle& byLikes, Toggle& latest) { m_OrderToggles = {&byLikes, &latest}; }

    void Clear() {
        for (size_t order = 0; order < m_OrderToggles.size(); ++order) {
            if (m_OrderToggles[order]) m_OrderToggles[order]->SetOn(static_cast<int>(order) == m_SortType);
        }
        m_Posts.clear();
        ++m_Clearings;
        Redraw();
        m_UpdateInvenLefeTime = kRealignDelay;
    }

    /// Called as a page request goes: its "LineCnt", and the clearing it belongs to.
    int Sending() {
        m_SentInClearing = m_Clearings;
        return static_cast<int>(m_Posts.size());
    }

    /// Appends a page; a page asked for before the last clearing belongs to another list, and is dropped.
    void TakePage(const ReplyPacket& reply, const std::function<Post(const ReplyRow&)>& read) {
        if (m_SentInClearing != m_Clearings) return;
        reply.ForEachRow([this, &read](const ReplyRow& row) {
            Post post = read(row);
            if (std::ranges::none_of(m_Posts, [&post](const Post& held) { return held.m_ID == post.m_ID; })) {
                m_Posts.push_back(std::move(post));
            }
        });
        Redraw();
    }

    /// A like goes for the post whose id was taken at the press, and its count comes back to that post.
    void Liking(int postID) { m_LikedID = postID; }
    void TakeLikes(const ReplyPacket& reply) {
        reply.ForEachRow([this](const ReplyRow& row) {
            const int likes = row.Int(1);
            for (Post& post : m_Posts) {
                if (post.m_ID == m_LikedID) post.m_likeCnt = likes;
            }
        });
        m_List->Refresh();
    }

    void Update(float frame) {
        if ((m_UpdateInvenLefeTime -= frame) >= 0) return;
        m_UpdateInvenLefeTime = kIdle;
        m_List->ScrollToStart();
    }

    std::vector<Post> m_Posts;
    /// 0 by likes, 1 the latest first; kept for the whole run.
    int m_SortType = 0;
    float m_UpdateInvenLefeTime = kIdle;

private:
    void Redraw() {
        m_List->SetCount(static_cast<int>(m_Posts.size()));
        if (m_Empty) m_Empty->SetActive(m_Posts.empty());
    }

    RecyclingList* m_List = nullptr;
    std::array<Toggle*, 2> m_OrderToggles{};
    Node* m_Empty = nullptr;
    int m_Clearings = 0;
    int m_SentInClearing = 0;
    int m_LikedID = 0;
};

}  // namespace crownlane
