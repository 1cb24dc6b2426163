// The main window's behaviour in the page: its commands run in the core
// (talvira_core.wasm) through the same four fields and error dialog as on
// the desktop; the menus, lists and dialogs follow the window's design.
// The build puts the core's loader (TalviraCore) ahead of it in one file.
(() => {
  "use strict";

  const $ = (id) => document.getElementById(id);
  const webPage = $("SpeedButton1").href;

  // ---- the four fields, in the core's order (ComboBox1, ComboBox2, Edit1, Edit2)
  const fields = [$("ComboBox1"), $("ComboBox2"), $("Edit1"), $("Edit2")];
  const labels = [$("Label1"), $("Label2"), $("Label3"), $("Label4")];

  // A replaced text shows from its beginning, nothing selected.
  function showText(field, text) {
    field.value = text;
    if (document.activeElement === field) {
      field.setSelectionRange(0, 0);
    }
    field.scrollLeft = 0;
  }

  // ---- the live region: what a screen reader hears after a command, in
  // the words the core gives for the command's outcome. Emptied as each
  // command starts, so no command's words outlive the next one.
  const region = $("Announcer");
  let announcing = 0;

  function clearAnnouncement() {
    cancelAnimationFrame(announcing);
    region.textContent = "";
  }

  function announce(text) {
    clearAnnouncement();
    if (text) {
      // A frame after the emptying, so that the same words are spoken again.
      announcing = requestAnimationFrame(() => { region.textContent = text; });
    }
  }

  // ---- the dialogs
  let openDialogs = 0;

  function showModal(dialog, onClose) {
    openDialogs += 1;
    dialog.addEventListener("close", function closed() {
      dialog.removeEventListener("close", closed);
      openDialogs -= 1;
      if (onClose) {
        onClose();
      }
    });
    dialog.showModal();
    // The button takes the focus, not the first link before it.
    dialog.querySelector(".ok").focus();
  }

  // WebKitGTK gives Shift+Tab (GTK's ISO_Left_Tab) as the key
  // "Unidentified" on the Tab key's code.
  const isTab = (event) => event.key === "Tab" || (event.key === "Unidentified" && event.code === "Tab");

  // Tab and Shift+Tab go round the dialog's own controls, as in the
  // desktop's boxes: never to the page behind or the browser's bar.
  function keepFocusIn(dialog, event) {
    const controls = [...dialog.querySelectorAll("a[href], button")];
    const at = controls.indexOf(document.activeElement);
    const step = event.shiftKey ? controls.length - 1 : 1;
    event.preventDefault();
    controls[at < 0 ? 0 : (at + step) % controls.length].focus();
  }

  function showMessage(dialog, text, onClose) {
    dialog.querySelector("p").textContent = text;
    showModal(dialog, onClose);
  }

  for (const dialog of document.querySelectorAll("dialog")) {
    // A click beside its controls, or on the window behind, keeps the focus
    // where it is.
    dialog.addEventListener("mousedown", (event) => {
      if (!event.target.closest("button, a")) {
        event.preventDefault();
      }
    });
    dialog.querySelector(".ok").addEventListener("click", () => dialog.close());
    dialog.querySelector(".close").addEventListener("click", () => dialog.close());
    dialog.addEventListener("keydown", (event) => {
      if (isTab(event) && !event.altKey && !event.ctrlKey && !event.metaKey) {
        keepFocusIn(dialog, event);
      }
    });
    if (dialog.hasAttribute("data-keep-open-on-escape")) {
      // No cancel button in these two: Esc does nothing.
      dialog.addEventListener("cancel", (event) => event.preventDefault());
      dialog.addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
          event.preventDefault();
        }
      });
    }
  }

  // The Help window stands at its own place (its data-left and data-top),
  // not centred.
  function placeHelp(dialog) {
    // Moved in as far as it must to stay on a small screen.
    const at = (place, room) => Math.max(0, Math.min(Number(place), room));
    dialog.style.margin = "0";
    dialog.style.left = at(dialog.dataset.left, document.documentElement.clientWidth - dialog.offsetWidth) + "px";
    dialog.style.top = at(dialog.dataset.top, window.innerHeight - dialog.offsetHeight) + "px";
  }

  // ---- the commands, through the core
  let core = null;
  let running = false;
  let dialogMessage = null;
  let heldWrites = null;
  let faultText = null;

  // What the core calls (web/page_fields.cpp).
  const page = {
    fieldText: (field) => fields[field].value,
    fieldCaption: (field) => labels[field].textContent,
    setFieldText(field, text) {
      if (heldWrites) {
        heldWrites.push([field, text]);  // after the dialog, as the desktop's modal dialog holds them
      } else {
        showText(fields[field], text);
      }
    },
    showErrorDialog(message) {
      dialogMessage = message;
      heldWrites = [];
    },
    showFaultReport(text) {
      faultText = text;
    },
  };

  // The module (talvira_core.wasm) is compiled while it streams in, from the
  // address of this build's version, as this script's own address gives it;
  // asked for here, so that it compiles while the rest of the page is set up.
  const version = new URL(document.currentScript.src).search;
  TalviraCore({ page, locateFile: (file) => file + version }).then((module) => {
    core = module;
    readDecimalSymbolAfterPaint();
    window.addEventListener("languagechange", () => {
      decimalSymbolRead = false;
      readDecimalSymbol();
    });
    document.documentElement.dataset.ready = "";
  });

  // What the fault report says of a fault that the core did not catch (a
  // trap of the module, or a fault of the page's side of a command): its
  // message, through the core's own rule, or as it stands when the core
  // cannot be reached.
  function reportUncaught(fault) {
    const message = String((fault && fault.message) || fault || "");
    try {
      const bytes = new TextEncoder().encode(message);
      const at = core._malloc(bytes.length + 1);
      core.HEAPU8.set(bytes, at);
      core._talvira_report_fault(at, bytes.length);
      core._free(at);
    } catch {
      faultText = message;
    }
  }

  function run(command) {
    if (running || openDialogs > 0 || !core) {
      return;
    }
    running = true;
    dialogMessage = null;
    heldWrites = null;
    faultText = null;
    clearAnnouncement();
    // The command's outcome in the core's words, said once it has finished.
    let said = "";
    try {
      readDecimalSymbol();
      said = core.UTF8ToString(command === "calcular" ? core._talvira_calcular()
        : core._talvira_borrar_todo());
    } catch (fault) {
      dialogMessage = null;
      heldWrites = null;
      faultText = null;
      reportUncaught(fault);
    }
    const finish = () => {
      announce(said);
      running = false;
    };
    if (dialogMessage !== null) {
      const after = heldWrites;
      heldWrites = null;
      showMessage($("ErrorDialog"), dialogMessage, () => {
        for (const [field, text] of after) {
          showText(fields[field], text);
        }
        finish();
      });
    } else if (faultText !== null) {
      showMessage($("FaultReport"), faultText, finish);
    } else {
      finish();
    }
  }

  // ---- the decimal symbol of the browser's language. The browser's first
  // number format is slow in a new page (tens of milliseconds in chromium),
  // so it is read once the window has painted, or by the first command if
  // that comes sooner; a change of the browser's languages reads it again.
  let decimalSymbolRead = false;

  function readDecimalSymbol() {
    if (decimalSymbolRead) {
      return;
    }
    decimalSymbolRead = true;
    let symbol = "";
    try {
      const parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
      symbol = (parts.find((part) => part.type === "decimal") || {}).value || "";
    } catch {
      symbol = "";
    }
    // One character or none: the core makes the full stop of anything else.
    core._talvira_use_decimal_symbol(symbol.length === 1 ? symbol.charCodeAt(0) : 0);
  }

  function readDecimalSymbolAfterPaint() {
    // The frame's callback runs before it paints; the task after it, once
    // it has.
    requestAnimationFrame(() => setTimeout(readDecimalSymbol, 0));
  }

  // ---- Salir: a page may not close a tab it did not open. The program
  // ends as far as the browser lets it: the window closes where it may (an
  // installed app's window, a tab the page opened), and otherwise the page
  // leaves itself for an empty one, its texts dropped, with nothing asked.
  function exitProgram() {
    window.close();
    // A close the browser takes marks the window closed at once; a refused
    // one leaves it open.
    if (!window.closed) {
      location.replace("about:blank");
    }
  }

  // ---- the lists (WAI-ARIA combobox with a listbox popup), their items
  // in the markup
  function setUpList(input) {
    const list = $(input.getAttribute("aria-controls"));
    const options = [...list.children];
    const items = options.map((option) => option.textContent);
    let active = -1;

    function highlight(index) {
      options.forEach((o, i) => o.setAttribute("aria-selected", String(i === index)));
      active = index;
      if (index >= 0) {
        input.setAttribute("aria-activedescendant", options[index].id);
        options[index].scrollIntoView({ block: "nearest" });
      } else {
        input.removeAttribute("aria-activedescendant");
      }
    }
    function open() {
      list.hidden = false;
      input.setAttribute("aria-expanded", "true");
      highlight(items.indexOf(input.value));
    }
    function close() {
      list.hidden = true;
      input.setAttribute("aria-expanded", "false");
      highlight(-1);
    }
    function pick(index) {
      input.value = items[index];
      input.select();
      close();
    }
    const toggle = (event) => {
      event.preventDefault();
      input.focus();
      list.hidden ? open() : close();
    };
    input.parentElement.querySelector(".arrow").addEventListener("mousedown", toggle);
    list.addEventListener("mousedown", (event) => event.preventDefault());
    list.addEventListener("click", (event) => {
      const index = options.indexOf(event.target.closest("li"));
      if (index >= 0) {
        pick(index);
      }
    });
    input.addEventListener("blur", close);
    input.addEventListener("keydown", (event) => {
      const shown = !list.hidden;
      if ((event.key === "ArrowDown" && event.altKey) || event.key === "F4") {
        event.preventDefault();
        shown ? close() : open();
      } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        const step = event.key === "ArrowDown" ? 1 : -1;
        const from = shown ? active : items.indexOf(input.value);
        const next = from < 0 ? 0 : Math.min(items.length - 1, Math.max(0, from + step));
        if (shown) {
          highlight(next);
        } else {
          // A closed list steps through its items in the field itself.
          input.value = items[next];
          input.select();
        }
      } else if (shown && event.key === "Enter") {
        event.preventDefault();
        if (active >= 0) {
          pick(active);
        } else {
          close();
        }
      } else if (shown && event.key === "Escape") {
        event.preventDefault();
        close();
      }
    });
  }

  // ---- the menu bar (WAI-ARIA menubar), opened by Alt and its access letters
  const titles = [...document.querySelectorAll(".menutitle")];
  let returnFocus = null;

  const menuOf = (title) => $(title.getAttribute("aria-controls"));
  const itemsOf = (title) => [...menuOf(title).querySelectorAll('[role="menuitem"]')];
  const openTitle = () => titles.find((t) => t.getAttribute("aria-expanded") === "true");

  function enterMenuBar() {
    if (!returnFocus && !document.activeElement.closest(".menubar")) {
      returnFocus = document.activeElement;
    }
    document.body.classList.add("access-letters");
  }
  function openMenu(title, focusItem) {
    enterMenuBar();
    for (const t of titles) {
      const mine = t === title;
      t.setAttribute("aria-expanded", String(mine));
      menuOf(t).hidden = !mine;
      t.tabIndex = mine ? 0 : -1;
    }
    if (focusItem) {
      itemsOf(title)[0].focus();
    } else {
      title.focus();
    }
  }
  function focusTitle(title) {
    enterMenuBar();
    closeMenus(false);
    title.tabIndex = 0;
    title.focus();
  }
  function closeMenus(leave) {
    for (const t of titles) {
      t.setAttribute("aria-expanded", "false");
      menuOf(t).hidden = true;
      t.tabIndex = -1;
    }
    if (leave) {
      document.body.classList.remove("access-letters");
      const back = returnFocus;
      returnFocus = null;
      if (back && back !== document.body) {
        back.focus();
      }
    }
  }
  function choose(item) {
    closeMenus(true);
    const action = actions[item.id];
    if (action) {
      action();
    }
  }

  for (const title of titles) {
    title.addEventListener("mousedown", (event) => {
      event.preventDefault();
      if (openDialogs > 0) {
        return;
      }
      openTitle() === title ? closeMenus(true) : openMenu(title, false);
    });
    title.addEventListener("mouseenter", () => {
      if (openTitle() && openTitle() !== title) {
        openMenu(title, false);
      }
    });
    for (const item of itemsOf(title)) {
      item.addEventListener("mousedown", (event) => event.preventDefault());
      item.addEventListener("click", () => choose(item));
      item.addEventListener("mouseenter", () => item.focus());
    }
  }
  $("MainMenu1").addEventListener("focusout", (event) => {
    if (!event.relatedTarget || !event.relatedTarget.closest(".menubar")) {
      closeMenus(false);
      document.body.classList.remove("access-letters");
      returnFocus = null;
    }
  });
  $("MainMenu1").addEventListener("keydown", (event) => {
    const title = event.target.closest(".menu").querySelector(".menutitle");
    const index = titles.indexOf(title);
    const inMenu = event.target !== title;
    const items = itemsOf(title);
    const key = event.key;
    let handled = true;
    if (key === "ArrowRight" || key === "ArrowLeft") {
      const next = titles[(index + (key === "ArrowRight" ? 1 : titles.length - 1)) % titles.length];
      openTitle() ? openMenu(next, inMenu) : focusTitle(next);
    } else if (key === "ArrowDown" || key === "ArrowUp") {
      if (!inMenu) {
        openMenu(title, true);
      } else {
        const at = items.indexOf(event.target);
        items[(at + (key === "ArrowDown" ? 1 : items.length - 1)) % items.length].focus();
      }
    } else if (key === "Enter" || key === " ") {
      inMenu ? choose(event.target) : openMenu(title, true);
    } else if (key === "Escape") {
      inMenu ? focusTitle(title) : closeMenus(true);
    } else if (key === "Alt" || key === "F10") {
      closeMenus(true);
    } else if (isTab(event)) {
      closeMenus(true);
    } else if (key.length === 1) {
      const letter = key.toLowerCase();
      const pool = inMenu || openTitle() ? items : titles;
      const match = pool.find((el) => el.dataset.key === letter);
      if (match) {
        pool === items ? choose(match) : openMenu(match, true);
      }
    } else {
      handled = false;
    }
    if (handled) {
      event.preventDefault();
      event.stopPropagation();
    }
  });

  // Alt with an access letter opens that menu; Alt or F10 alone enters the bar.
  let altAlone = false;
  document.addEventListener("keydown", (event) => {
    if (openDialogs > 0 || event.target.closest(".menubar")) {
      return;
    }
    if (event.key === "Alt") {
      altAlone = true;
      return;
    }
    altAlone = false;
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1) {
      const title = titles.find((t) => t.dataset.key === event.key.toLowerCase());
      if (title) {
        event.preventDefault();
        openMenu(title, true);
      }
    } else if (event.key === "F10" && !event.shiftKey) {
      event.preventDefault();
      focusTitle(titles[0]);
    }
  });
  document.addEventListener("keyup", (event) => {
    if (event.key === "Alt" && altAlone && openDialogs === 0) {
      event.preventDefault();
      focusTitle(titles[0]);
    }
    altAlone = false;
  });
  document.addEventListener("mousedown", (event) => {
    if (!event.target.closest(".menubar") && openTitle()) {
      closeMenus(false);
      document.body.classList.remove("access-letters");
      returnFocus = null;
    }
  });

  // ---- the handlers of the window's events
  const openWebPage = () => window.open(webPage, "_blank", "noopener");
  const actions = {
    Salir1: exitProgram,
    Calcular1: () => run("calcular"),
    Borrartodo1: () => run("borrar"),
    AyudadelTalvira1: () => {
      showModal($("Form3"), null);
      placeHelp($("Form3"));
    },
    Ayudaonline1: openWebPage,
    Acercade1: () => showModal($("Form2"), null),
  };
  // The tab order goes round, Borrar back to Escala origen, as in the window
  // (the browser's own bar stays one F6 away).
  $("BitBtn2").addEventListener("keydown", (event) => {
    if (isTab(event) && !event.shiftKey) {
      event.preventDefault();
      fields[0].focus();
    }
  });
  fields[0].addEventListener("keydown", (event) => {
    if (isTab(event) && event.shiftKey) {
      event.preventDefault();
      $("BitBtn2").focus();
    }
  });
  $("BitBtn1").addEventListener("click", () => run("calcular"));
  $("BitBtn2").addEventListener("click", () => run("borrar"));

  setUpList(fields[0]);
  setUpList(fields[1]);
  fields[0].focus();

  // Once the page is up, so that its own files come first. The worker keeps
  // the pictures of this screen's density.
  window.addEventListener("load", () => {
    if ("serviceWorker" in navigator && location.protocol !== "file:") {
      const density = window.devicePixelRatio > 1 ? 2 : 1;
      navigator.serviceWorker.register("sw.js?density=" + density).catch(() => {});
    }
  });
})();
