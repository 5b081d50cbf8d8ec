// The game's side of the page (see src/platform/web/page_web.cpp): the save folder kept in
// the browser's lasting storage, the site's save claim that only one tab holds, and the
// calls the game makes. Runs inside the module, before the game's main.
Module.borvash = (function() {
    'use strict';
    var page = Module.borvashPage || {};
    var saveFolder = '/save';
    var keeping = false, keepAgain = false, copies = 0;
    var claim = 2;  // 0: this tab holds it, 1: another tab does, 2: this browser cannot tell
    var wantFullscreen = null;  // a request the browser has not answered yet
    var gameWantsFullscreen = false, leftFullscreen = false;
    var wakeLock = null, wantAwake = false;

    // One copy to IndexedDB at a time; a change made meanwhile is copied after it. IndexedDB
    // takes the whole copy in one transaction: the old saves or the new ones, never half.
    function keepSaves() {
        if (keeping) {
            keepAgain = true;
            return;
        }
        keeping = true;
        copies += 1;
        FS.syncfs(false, function(err) {
            keeping = false;
            if (err) console.warn('borvash: the saves could not be kept: ' + err);
            if (page.savesKept) page.savesKept(!err);
            if (keepAgain) {
                keepAgain = false;
                keepSaves();
            }
        });
    }

    // Held while the tab lives; a second tab of the site finds it taken.
    function askClaim(done) {
        if (navigator.locks && navigator.locks.request) {
            navigator.locks
                .request(
                    'borvash-saves', {ifAvailable: true},
                    function(lock) {
                        claim = lock ? 0 : 1;
                        done();
                        if (lock) return new Promise(function() {});
                    })
                .catch(function() {
                    claim = 2;
                    done();
                });
            return;
        }
        // Pages that are not a secure context have no locks: ask the other tabs instead.
        if (typeof BroadcastChannel !== 'undefined') {
            var channel = new BroadcastChannel('borvash-saves'), answered = false;
            channel.onmessage = function(e) {
                if (e.data === 'held')
                    answered = true;
                else if (e.data === 'who' && claim === 0)
                    channel.postMessage('held');
            };
            channel.postMessage('who');
            setTimeout(function() {
                claim = answered ? 1 : 0;
                done();
            }, 300);
            return;
        }
        done();
    }

    function addPreRun(f) {
        if (!Module.preRun)
            Module.preRun = [];
        else if (typeof Module.preRun === 'function')
            Module.preRun = [Module.preRun];
        Module.preRun.push(f);
    }
    addPreRun(function() {
        FS.mkdir(saveFolder);
        FS.mount(IDBFS, {}, saveFolder);
        addRunDependency('borvash-saves');
        FS.syncfs(true, function(err) {
            if (err) console.warn('borvash: the saves could not be read: ' + err);
            removeRunDependency('borvash-saves');
        });
        addRunDependency('borvash-claim');
        askClaim(function() { removeRunDependency('borvash-claim'); });
    });

    // Browsers go full screen only just after a click or a key: a request that came too late
    // is made again at the next one.
    function applyFullscreen() {
        if (wantFullscreen === null) return;
        var d = document, el = d.documentElement;
        var now = !!(d.fullscreenElement || d.webkitFullscreenElement);
        if (wantFullscreen && !now) {
            var ask = el.requestFullscreen || el.webkitRequestFullscreen;
            if (!ask) {
                wantFullscreen = null;
                return;
            }
            var asked = ask.call(el);
            if (asked && asked.then)
                asked.then(function() { wantFullscreen = null; }, function() {});
            else
                wantFullscreen = null;
        } else if (!wantFullscreen && now) {
            var leave = d.exitFullscreen || d.webkitExitFullscreen;
            wantFullscreen = null;
            if (leave) {
                var left = leave.call(d);
                if (left && left.catch) left.catch(function() {});
            }
        } else {
            wantFullscreen = null;
        }
    }
    ['pointerup', 'keyup', 'touchend'].forEach(function(
        kind) { document.addEventListener(kind, applyFullscreen, true); });
    // Escape leaves full screen without a word to the game: it is told, so its choice follows.
    ['fullscreenchange', 'webkitfullscreenchange'].forEach(function(kind) {
        document.addEventListener(kind, function() {
            var now = !!(document.fullscreenElement || document.webkitFullscreenElement);
            if (!now && gameWantsFullscreen && wantFullscreen === null) {
                gameWantsFullscreen = false;
                leftFullscreen = true;
            }
        });
    });

    function keepAwake() {
        wantAwake = true;
        if (!navigator.wakeLock || wakeLock || document.visibilityState !== 'visible') return;
        navigator.wakeLock.request('screen').then(
            function(lock) {
                wakeLock = lock;
                lock.addEventListener('release', function() { wakeLock = null; });
            },
            function() {});
    }
    document.addEventListener('visibilitychange', function() {
        if (wantAwake) keepAwake();
    });

    return {
        keepSaves: keepSaves,
        copies: function() {
            return copies;  // for the checks: how often the saves were copied
        },
        tabClaim: function() { return claim; },
        openTab: function(address) {
            window.open(address, '_blank', 'noopener');
            return true;
        },
        download: function(path, name) {
            try {
                var blob = new Blob([FS.readFile(path)], {type: 'image/png'});
                var url = URL.createObjectURL(blob), a = document.createElement('a');
                a.href = url;
                a.download = name;
                document.body.appendChild(a);
                a.click();
                a.remove();
                setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
                return true;
            } catch (e) {
                return false;
            }
        },
        setFullscreen: function(on) {
            gameWantsFullscreen = on;
            wantFullscreen = on;
            applyFullscreen();
        },
        takeFullscreenLeft: function() {
            var left = leftFullscreen;
            leftFullscreen = false;
            return left;
        },
        keepAwake: keepAwake,
        started: function() {
            if (page.started) page.started();
        },
        tell: function(message) {
            if (page.tell) page.tell(message);
        },
        hint: function(message) {
            if (page.hint) page.hint(message);
        },
        countFrames: function(n, where) {
            if (page.countFrames) page.countFrames(n, where);
        }
    };
})();
