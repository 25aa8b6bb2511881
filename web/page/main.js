// SPDX-License-Identifier: MIT
// The page's script: loads the WebAssembly module that holds the editor, the kernel and the
// raster layer, passes the controls' events to it as the Qt window passes its own, and does
// for it what it asks of the document (PageExports.cpp lists both sides).

const decoder = new TextDecoder();

const form1 = document.getElementById('form1');
const title = document.getElementById('title');
const canvas = document.getElementById('picture1');
const buttons = [0, 1, 2].map((index) => document.getElementById(`option1-${index}`));
const messageBox = document.getElementById('message-box');
const messageText = document.getElementById('message-box-text');
const context = canvas.getContext('2d', { alpha: false });

let module = null;

// Whole device pixels per surface pixel: the back image is drawn at the screen's resolution
// where that is a whole number; in between, at the next whole ratio, scaled by the browser.
function BackImageRatio() {
  return Math.min(3, Math.max(1, Math.round(window.devicePixelRatio || 1)));
}

function Text(address, length) {
  return decoder.decode(new Uint8Array(module.memory.buffer, address, length));
}

// What the module asks of the page.
const pageImports = {
  show_window() {
    form1.hidden = false;
  },
  show_title(address, length) {
    const text = Text(address, length);
    // Every repaint sets the title, nearly always to the text it already shows.
    if (document.title !== text) {
      document.title = text;
      title.textContent = text;
    }
  },
  show_image(address, width, height, ratio) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    canvas.dataset.ratio = String(ratio);
    const pixels = new Uint8ClampedArray(module.memory.buffer, address, width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), 0, 0);
  },
  open_dialog(address, length) {
    messageText.textContent = Text(address, length);
    messageBox.showModal();
  },
};

// Where the browser can suspend a WebAssembly call on a promise (JSPI), the module waits in
// open_dialog until the dialog is dismissed, as the window's message box waits; the press
// that raised it then goes on to its repaint. Elsewhere open_dialog returns at once and the
// repaint comes first, under the dialog. Either way the modal dialog keeps every event from
// the controls while it is open.
const canSuspend = typeof WebAssembly.Suspending === 'function' &&
  typeof WebAssembly.promising === 'function';
let suspended = false;
if (canSuspend) {
  const openDialog = pageImports.open_dialog;
  pageImports.open_dialog = new WebAssembly.Suspending((address, length) => {
    openDialog(address, length);
    suspended = true;
    return new Promise((dismissed) => {
      messageBox.addEventListener('close', () => {
        suspended = false;
        dismissed();
      }, { once: true });
    });
  });
}

// The module is built for WASI, whose C library may write to the standard streams (an
// assertion's report before it stops); the page's code uses nothing else of WASI.
const badFile = 8;
const notSupported = 52;
const wasiImports = {
  fd_write(fd, iovs, count, written) {
    const view = new DataView(module.memory.buffer);
    let text = '';
    let total = 0;
    for (let k = 0; k < count; ++k) {
      const base = view.getUint32(iovs + 8 * k, true);
      const length = view.getUint32(iovs + 8 * k + 4, true);
      text += Text(base, length);
      total += length;
    }
    if (fd !== 1 && fd !== 2) return badFile;
    console.error(text);
    view.setUint32(written, total, true);
    return 0;
  },
  fd_close: () => badFile,
  fd_seek: () => notSupported,
};

// The `Button` bits of the handlers from the DOM's `buttons`: left 1, right 2 and middle 4
// are the same bits; back and forward count as 8, another button held.
function ButtonBits(domButtons) {
  return (domButtons & 7) | (domButtons & 24 ? 8 : 0);
}

// The `Button` bit of the DOM's `button` number (0 left, 1 middle, 2 right, 3 back,
// 4 forward), and its bit in the DOM's `buttons`.
const handlerBit = [1, 4, 2, 8, 8];
const domBit = [1, 4, 2, 8, 16];

function ShiftBits(event) {
  return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
}

// The pointer in surface pixels, fraction kept.
function At(event) {
  const box = canvas.getBoundingClientRect();
  return [event.clientX - box.left, event.clientY - box.top];
}

// The back image follows the screen's ratio: when the browser reports a change, and, as the
// window's surface checks at every repaint, before each event reaches the editor, since not
// every change is reported (emulated screens change no media query).
function FollowRatio() {
  const ratio = BackImageRatio();
  if (String(ratio) !== canvas.dataset.ratio) module.page_ratio_changed(ratio);
}

function Press(event) {
  FollowRatio();
  const [x, y] = At(event);
  module.page_mouse_down(ButtonBits(event.buttons) | (handlerBit[event.button] ?? 8),
                         ShiftBits(event), x, y);
}

function Release(event) {
  FollowRatio();
  const [x, y] = At(event);
  module.page_mouse_up(ButtonBits(event.buttons) | (handlerBit[event.button] ?? 8),
                       ShiftBits(event), x, y);
}

function Move(event) {
  FollowRatio();
  const [x, y] = At(event);
  module.page_mouse_move(ButtonBits(event.buttons), ShiftBits(event), x, y);
}

function ConnectControls() {
  buttons.forEach((button, index) => {
    button.addEventListener('click', () => {
      for (const other of buttons) other.setAttribute('aria-checked', String(other === button));
      module.page_mode_clicked(index);
    });
  });
  // The surface holds the pointer from a press to the release, as the window's surface
  // grabs the mouse; moves without a button reach it only over it.
  // While the dialog is open the page is inert; a release of the press that opened it still
  // comes to the surface that holds the pointer, and goes, as in the window, to the dialog.
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    if (messageBox.open || suspended) return;
    canvas.focus({ preventScroll: true });
    canvas.setPointerCapture(event.pointerId);
    Press(event);
  });
  canvas.addEventListener('pointermove', (event) => {
    if (messageBox.open || suspended) return;
    // A second button pressed or released during a drag comes as a move that names it.
    if (event.button >= 0) {
      if (event.buttons & (domBit[event.button] ?? 0)) Press(event);
      else Release(event);
      return;
    }
    // Every move reaches the editor, none merged: the browser gathers those of one frame.
    const moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    for (const move of moves.length > 0 ? moves : [event]) Move(move);
  });
  canvas.addEventListener('pointerup', (event) => {
    if (!messageBox.open && !suspended) Release(event);
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  // The window follows the screen's ratio when the page moves to another screen or zooms.
  const followRatio = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      'change', () => {
        // While a press waits for the dialog, the new ratio waits for it too.
        if (suspended) messageBox.addEventListener('close', FollowRatio, { once: true });
        else FollowRatio();
        followRatio();
      }, { once: true });
  };
  followRatio();
}

async function Start() {
  const imports = { page: pageImports, wasi_snapshot_preview1: wasiImports };
  const { instance } = await WebAssembly.instantiateStreaming(
    fetch(new URL('shape-intersect.wasm', import.meta.url)), imports);
  module = { ...instance.exports };
  if (canSuspend) {
    // The calls that can reach the message box: load and a press, through AddVertex.
    module.page_load = WebAssembly.promising(instance.exports.page_load);
    module.page_mouse_down = WebAssembly.promising(instance.exports.page_mouse_down);
  }
  module._initialize();
  ConnectControls();
  await module.page_load(BackImageRatio());
}

// A browser that cannot run the module says so in one line instead of showing nothing.
Start().catch((error) => {
  const note = document.getElementById('serve-note');
  note.textContent = `このブラウザーではページを動かせませんでした: ${error.message}`;
  note.hidden = false;
  console.error(error);
});
