// The waveform editor page: decodes one local audio file, draws its waveform with a selection
// between two handles, plays the selection, and talks with the program as JSON texts through the
// web channel object "CefViewClient" (page to program) and window.cToJs (program to page).
// Written for the Chromium 87 of the embedded engine: canvas 2D and Web Audio only.
//
// The page's scripts share one object, WaveformEditor: this one makes it and holds the state,
// the bridge and the small helpers; waveform-audio.js loads and decodes, waveform-playback.js
// plays, waveform-drawing.js draws, waveform-pointer.js follows the mouse and waveform.js takes
// the program's messages and starts the page.
(function () {
    'use strict';

    var W = window.WaveformEditor = {};

    W.PEAK_BUCKETS = 4096;

    // ---- The bridge -------------------------------------------------------------------------

    var bridge = null;
    var outbox = [];

    function send(message) {
        var text = JSON.stringify(message);
        if (bridge)
            bridge.invokeMethod(text, []);
        else
            outbox.push(text);
    }

    function connectBridge() {
        if (typeof qt === 'undefined' || !qt.webChannelTransport || typeof QWebChannel === 'undefined')
            return;
        new QWebChannel(qt.webChannelTransport, function (channel) {
            bridge = channel.objects.CefViewClient;
            var queued = outbox;
            outbox = [];
            queued.forEach(function (text) { bridge.invokeMethod(text, []); });
        });
    }

    // ---- Times ------------------------------------------------------------------------------

    function pad2(n) {
        return (n < 10 ? '0' : '') + n;
    }

    // Whole seconds as "HH:mm:ss".
    function hms(seconds) {
        var s = Math.max(0, Math.floor(seconds));
        return pad2(Math.floor(s / 3600)) + ':' + pad2(Math.floor((s % 3600) / 60)) + ':' + pad2(s % 60);
    }

    function clamp(value, low, high) {
        return Math.min(Math.max(value, low), high);
    }

    function number(value, fallback) {
        var n = Number(value);
        return isFinite(n) ? n : fallback;
    }

    // ---- State ------------------------------------------------------------------------------

    var audio = {
        context: null,
        buffer: null,
        reversed: null,
        peaks: null,      // min and max of each bucket, interleaved
        peak: 0,
        rms: 0,
        duration: 0,
        loadToken: 0
    };
    var selection = { left: 0, right: 0 };
    var options = {
        volume: 0,
        speed: 1,
        fadeIn: { on: false, seconds: 3 },
        fadeOut: { on: false, seconds: 3 },
        leveling: false,
        reverse: false
    };
    var playback = {
        wanted: false,
        source: null,
        nodes: [],
        volumeNode: null,
        startedAt: 0,
        startPosition: 0,
        rate: 1,
        reverse: false,
        reportTimer: 0,
        frameRequest: 0
    };
    W.position = 0;
    // The page's canvas, once the document is there.
    W.canvas = null;

    W.send = send;
    W.connectBridge = connectBridge;
    W.hms = hms;
    W.clamp = clamp;
    W.number = number;
    W.audio = audio;
    W.selection = selection;
    W.options = options;
    W.playback = playback;
})();
