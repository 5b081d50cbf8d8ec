// The collision and drawing phases of the frame.
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/collision.h"
#include "engine/runtime.h"

namespace engine {

namespace {
// Finds overlapping pairs of entities and runs their collision handlers, then paints the room and
// the screen layer. Collisions sort shapes into a grid of cells, so a handler is offered only
// entities from the cells its own entity touches, and exact shapes decide the rest. Drawing
// gathers entities and particle systems into one list sorted by depth; the entities of that list,
// in the same order, then draw their screen-layer parts. Handlers and draw calls may remove or
// freeze entities midway, so both phases ask again whether an entity is active just before using
// it.
constexpr double cell_size = 128;

// Cells lie row by row: column c of row r is at r * cols + c. A 720 x 480 room gives 6 columns and
// 4 rows, the last ones partly outside it.
struct grid {
    double left = 0, top = 0;
    int cols = 1, rows = 1;
    std::vector<std::vector<int>> cells;
    void reset(double w, double h, double l, double t) {
        left = l;
        top = t;
        cols = std::max(1, static_cast<int>(std::ceil(w / cell_size)));
        rows = std::max(1, static_cast<int>(std::ceil(h / cell_size)));
        // The vector only grows, so the cells keep their memory from frame to frame; a smaller
        // room uses just the front of it.
        if (cells.size() < static_cast<std::size_t>(cols * rows))
            cells.resize(static_cast<std::size_t>(cols * rows));
        for (auto& c : cells)
            c.clear();
    }
    // Gives the inclusive span of cells a box touches: left 100 and right 300 give columns 0 to 2.
    // Clamping keeps every index inside the grid.
    void range(const rect& b, int& c0, int& c1, int& r0, int& r1) const {
        auto col = [&](double v) {
            return std::clamp(static_cast<int>(std::floor((v - left) / cell_size)), 0, cols - 1);
        };
        auto row = [&](double v) {
            return std::clamp(static_cast<int>(std::floor((v - top) / cell_size)), 0, rows - 1);
        };
        c0 = col(b.left);
        c1 = col(b.right);
        r0 = row(b.top);
        r1 = row(b.bottom);
    }
};
}  // namespace

// Handlers are one-sided: each entity runs its own against the others, so a pair that both handle
// is met twice, once from each side.
void runtime::run_collisions() {
    bool any = false;
    for (auto& e : all_)
        if (e->active() && !e->collisions_.empty()) {
            any = true;
            break;
        }
    if (!any) return;

    // Broadphase: a uniform grid over the room (things outside sit in the edge cells).
    thread_local grid g;
    thread_local std::vector<world_shape> shapes;
    thread_local std::vector<char> has_shape;
    // Fixed for the whole phase: the grid holds indices below n, so an entity appended by a
    // handler is not met before the next frame.
    const std::size_t n = all_.size();
    shapes.assign(n, {});
    has_shape.assign(n, 0);
    g.reset(room_width(), room_height(), 0, 0);
    // Whether a handler takes each kind: one cast per handler kind and entity kind a frame,
    // not one per candidate pair (a failed cast compares type names along the whole chain).
    thread_local std::unordered_map<bool (*)(const entity&), std::vector<signed char>> takes;
    // Slot numbers belong to one runtime while this table outlives it on the thread, so answers
    // are not carried over.
    for (auto& [fn, slots] : takes)
        slots.clear();
    for (std::size_t i = 0; i < n; ++i) {
        entity& e = *all_[i];
        if (!e.active() || !shape_of(e, shapes[i])) continue;
        has_shape[i] = 1;
        int c0, c1, r0, r1;
        g.range(shapes[i].box, c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                g.cells[static_cast<std::size_t>(r * g.cols + c)].push_back(static_cast<int>(i));
    }

    for (std::size_t i = 0; i < n; ++i) {
        entity& self = *all_[i];
        if (!has_shape[i] || self.collisions_.empty()) continue;
        for (std::size_t h = 0; h < self.collisions_.size(); ++h) {
            if (!self.active()) break;
            std::vector<signed char>& known = takes[self.collisions_[h].matches];
            world_shape mine;
            // Taken afresh for each handler, since an earlier one may have moved or reshaped the
            // entity.
            if (!shape_of(self, mine)) break;
            // A wide entity sits in several cells; the new stamp for each handler lets it be
            // tested once per handler, whatever the number of shared cells.
            ++stamp_;
            int c0, c1, r0, r1;
            g.range(mine.box, c0, c1, r0, r1);
            for (int r = r0; r <= r1 && self.active(); ++r)
                for (int c = c0; c <= c1 && self.active(); ++c) {
                    const auto& cell = g.cells[static_cast<std::size_t>(r * g.cols + c)];
                    for (std::size_t k = 0; k < cell.size() && self.active(); ++k) {
                        const int j = cell[k];
                        if (static_cast<std::size_t>(j) == i) continue;
                        entity& other = *all_[static_cast<std::size_t>(j)];
                        if (other.stamp_ == stamp_) continue;
                        other.stamp_ = stamp_;
                        if (!other.active()) continue;
                        const auto& handler = self.collisions_[h];
                        const auto slot = static_cast<std::size_t>(other.kind_slot_);
                        // An entity without a slot has no place in the table, so its kind is asked
                        // directly.
                        if (other.kind_slot_ < 0) {
                            if (!handler.matches(other)) continue;
                        } else {
                            // -1 means not asked yet, 0 refused, 1 accepted. The second resize
                            // covers a slot beyond the number of kinds.
                            if (slot >= known.size()) known.resize(kinds_.size(), -1);
                            if (slot >= known.size()) known.resize(slot + 1, -1);
                            if (known[slot] < 0) known[slot] = handler.matches(other) ? 1 : 0;
                            if (known[slot] == 0) continue;
                        }
                        world_shape theirs;
                        if (!shape_of(other, theirs) || !overlap(mine, theirs)) continue;
                        handler.run(self, other);
                        // The handler may have moved its own entity; the next candidate is tested
                        // against where it stands now.
                        if (self.active() && !shape_of(self, mine)) break;
                    }
                }
        }
    }
}

void runtime::draw_world(const std::function<bool(const entity&)>& leave_out, bool frozen_too,
                         std::vector<entity*>* order) {
    // Without a renderer `order` is left as it was, not emptied.
    if (!parts_.gfx) return;
    platform::renderer& r = *parts_.gfx;
    r.draw_rect(view_.x, view_.y, view_.x + view_.w, view_.y + view_.h, room_info().background, 1,
                false);
    for (const auto& b : backgrounds_) {
        if (!b.visible || b.image < 0 || b.image >= static_cast<int>(images_.size())) continue;
        if (!b.tile_h) {
            painter_.sprite(b.image, 0, b.x, b.y);
            continue;
        }
        const double w = images_[b.image].width;
        // A width of zero would divide by zero below and never advance the loop.
        if (w <= 0) continue;
        // The last tile edge at or before the view's left side: with b.x 30, w 400 and the view at
        // 1000, floor(970 / 400) is 2, so tiles start at 830. floor also holds when the view lies
        // left of b.x.
        double x0 = b.x + std::floor((view_.x - b.x) / w) * w;
        for (double x = x0; x < view_.x + view_.w; x += w)
            painter_.sprite(b.image, 0, x, b.y);
    }

    // Entities and particle systems, back to front; equal depths keep creation order.
    struct item {
        double depth;
        std::size_t order;
        // Null for a particle system, which `sys` then indexes; entities carry -1 there.
        entity* e;
        int sys;
    };
    // Not kept between calls: an off-screen picture may be painted while a pass is drawn.
    std::vector<item> items;
    items.reserve(all_.size() + particles_.systems().size());
    for (std::size_t i = 0; i < all_.size(); ++i) {
        entity* e = all_[i].get();
        const bool shown = frozen_too ? e->alive() : e->active();
        if (shown && e->visible && !(leave_out && leave_out(*e)))
            items.push_back({e->depth, i, e, -1});
    }
    const auto& systems = particles_.systems();
    // An owned system shows only while its owner can be found, frozen owners counting if
    // `frozen_too`; one without an owner needs just to be alive. Its order starts after all
    // entities, so at equal depth particles cover them.
    for (std::size_t s = 0; s < systems.size(); ++s)
        if (systems[s].alive && (!systems[s].owner || (frozen_too ? find_any(systems[s].owner)
                                                                  : find(systems[s].owner))))
            items.push_back({systems[s].depth, all_.size() + s, nullptr, static_cast<int>(s)});
    std::stable_sort(items.begin(), items.end(), [](const item& a, const item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    });
    for (const item& it : items) {
        if (it.e) {
            // Asked again because an earlier draw in this pass may have removed, frozen or hidden
            // the entity.
            if ((frozen_too ? it.e->alive() : it.e->active()) && it.e->visible) it.e->draw();
        } else {
            particles_.draw(it.sys, painter_, images_);
        }
    }

    if (order) {
        order->clear();
        for (const item& it : items)
            if (it.e) order->push_back(it.e);
    }
}

void runtime::draw_all() {
    if (!parts_.gfx) return;
    platform::renderer& r = *parts_.gfx;
    const platform::view_transform pt = port();
    r.begin_frame(platform::c_black);
    r.set_blend(platform::blend_mode::normal);

    platform::view_transform world = pt;
    world.origin_x = view_.x;
    world.origin_y = view_.y;
    // Pixels per world unit: a view 720 wide in a port 1440 pixels wide gives 2, and a smaller
    // view zooms in.
    world.scale_x = pt.port_w / view_.w;
    world.scale_y = pt.port_h / view_.h;
    r.set_transform(world);
    thread_local std::vector<entity*> drawn;
    draw_world(nullptr, false, &drawn);

    // Starts from the port, not from the world transform, so the view's position and zoom leave
    // the screen layer alone.
    platform::view_transform gui = pt;
    gui.scale_x = pt.port_w / gui_w_;
    gui.scale_y = pt.port_h / gui_h_;
    r.set_transform(gui);
    for (entity* e : drawn)
        if (e->active() && e->visible) e->draw_gui();
    // Not before the mouse has said where it is, nor after it left: a pointer in the corner
    // or stuck at the edge would be a lie.
    if (const int cursor = cursor_image(); cursor >= 0 && input_.pointer_in_window())
        painter_.sprite(cursor, cursor_frame(), input_.pointer().gui_x, input_.pointer().gui_y);
    r.end_frame();
}

}  // namespace engine
