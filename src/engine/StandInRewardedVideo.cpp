// StandInRewardedVideo.cpp: the desktop's rewarded videos, timed on the world clock.
#include "engine/StandInRewardedVideo.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace engine {

namespace {
struct RewardedVideoHost {
    std::shared_ptr<RewardedVideoService> service;
};
}  // namespace

RewardedVideoService& RewardedVideos(World& world) {
    auto& host = world.state<RewardedVideoHost>();
    if (!host.service) host.service = std::make_shared<StandInRewardedVideo>(world);
    return *host.service;
}

void InstallRewardedVideos(World& world, std::shared_ptr<RewardedVideoService> service) {
    world.state<RewardedVideoHost>().service = std::move(service);
}

StandInRewardedVideo* StandInRewardedVideo::Of(World& world) {
    return dynamic_cast<StandInRewardedVideo*>(&RewardedVideos(world));
}

class StandInRewardedVideo::Slot final : public RewardedVideo {
public:
    enum class State { Empty, Loading, Loaded, Playing };

    explicit Slot(StandInRewardedVideo& service) : service_(&service) { service.slots_.push_back(this); }
    ~Slot() override {
        if (!service_) return;
        std::erase(service_->slots_, this);
        // A slot destroyed while playing raises neither event; clearing the pointer lets another
        // slot show.
        if (service_->playing_ == this) service_->playing_ = nullptr;
    }

    void LoadAd(const AdRequest&) override {
        // A repeated call while loading does not restart the timer, and a loaded or playing slot
        // keeps its state.
        if (!service_ || state_ != State::Empty) return;
        state_ = State::Loading;
        readyAt_ = service_->now() + kLoadSeconds;
    }
    bool IsLoaded() const override {
        // A load begun at world time 10.0 counts as loaded from 11.0, even before DeliverEvents
        // has moved the state on.
        return state_ == State::Loaded || (state_ == State::Loading && service_ && service_->now() >= readyAt_);
    }
    void Show() override {
        // One video plays at a time, as a real full-screen video covers everything else.
        if (!service_ || !IsLoaded() || service_->playing_) return;
        state_ = State::Playing;
        endsAt_ = service_->now() + kPlaySeconds;
        service_->playing_ = this;
        service_->closedEarly_ = false;
    }

    State state_ = State::Empty;
    double readyAt_ = 0;
    double endsAt_ = 0;
    StandInRewardedVideo* service_;  // cleared when the service goes first
};

StandInRewardedVideo::~StandInRewardedVideo() {
    // Slots belong to their creators and may outlive the service; without this their destructors
    // would reach into a destroyed object.
    for (Slot* s : slots_) s->service_ = nullptr;
}

double StandInRewardedVideo::now() const { return world_.time(); }

void StandInRewardedVideo::Initialize(std::function<void()> onInitComplete) {
    if (onInitComplete) onInitComplete();
}

std::unique_ptr<RewardedVideo> StandInRewardedVideo::CreateRewardedVideo(const std::string&) {
    return std::make_unique<Slot>(*this);
}

void StandInRewardedVideo::DeliverEvents() {
    // Leaving Loading here is also what lets Busy() turn false once a load is done.
    for (Slot* s : slots_)
        if (s->state_ == Slot::State::Loading && now() >= s->readyAt_) s->state_ = Slot::State::Loaded;
    Slot* slot = playing_;
    if (!slot) return;
    bool finished = now() >= slot->endsAt_;
    if (!finished && !closedEarly_) return;
    // The slot is empty again before its handlers run, so a handler may load into it at once.
    playing_ = nullptr;
    slot->state_ = Slot::State::Empty;
    // An early close wins even if the end time has passed by this delivery: no reward, only the
    // close. Otherwise the reward is raised before the close.
    if (finished && !closedEarly_) slot->OnUserEarnedReward.raise(AdReward{"coins", 1});
    closedEarly_ = false;
    slot->OnAdClosed.raise();
}

bool StandInRewardedVideo::IsPlaying() const { return playing_ != nullptr; }

bool StandInRewardedVideo::Busy() const {
    return playing_ || std::any_of(slots_.begin(), slots_.end(), [](const Slot* s) { return s->state_ == Slot::State::Loading; });
}

int StandInRewardedVideo::SecondsLeft() const {
    if (!playing_) return 0;
    // With 4.7 seconds left this gives 5. The floor of 0 covers a video past its end but not yet
    // delivered.
    return std::max(0, static_cast<int>(std::ceil(playing_->endsAt_ - now())));
}

std::string StandInRewardedVideo::Countdown() const {
    return captions_.countdown ? captions_.countdown(SecondsLeft()) : std::string();
}

void StandInRewardedVideo::CloseEarly() {
    if (playing_) closedEarly_ = true;
}

void StandInRewardedVideo::WatchToEnd() {
    // Only the end time moves, so the events still come from the next DeliverEvents; a close
    // already asked for stands.
    if (playing_ && !closedEarly_) playing_->endsAt_ = now();
}

void StandInRewardedVideo::LoadAllNow() {
    // Empty slots are filled too, without any LoadAd; a playing one is left alone.
    for (Slot* s : slots_)
        if (s->state_ == Slot::State::Empty || s->state_ == Slot::State::Loading) s->state_ = Slot::State::Loaded;
}

bool StandInRewardedVideo::AllLoaded() const {
    return !slots_.empty() && std::all_of(slots_.begin(), slots_.end(), [](const Slot* s) { return s->IsLoaded(); });
}

}  // namespace engine
