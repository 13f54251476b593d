# The collect event's stories: its prologue, replayed from the event's menu; then those that its
# bonuses give, one for both routes of the touch game and one for each keeper's, read again from
# the event's bonus list.
= event rose_garden

= opening 玫瑰園的午後
@bg garden @bgm daily @se wind
@title 玫瑰園的午後 | 序幕
鐘塔背後的玫瑰園，一年只在這幾天打開園門。
嘉斯柏/smile: 來得正好，修鐘師。今年的玫瑰，一朵都不會凋謝。
我: 不會凋謝？
嘉斯柏/laugh: 只要有人把它送出去。送出去的花越多，整座園子就開得越久。
@se gears
索倫/serious: 把玫瑰獻給守時人，是港都的老規矩。每一朵，都會替大鐘存下一秒。
嘉斯柏/shy: 所以……妳打算把第一朵送給誰？
@bgm romance @fx sparkles
我低頭看著籃子裡的玫瑰。花瓣上，還留著早晨的露水。

= bonus 兩個人的午後茶會
+ get: 完成每一位守時人的路線
@bg garden @bgm daily @se wind
@title 玫瑰園的謝禮 | 兩個人的午後茶會
玫瑰園的涼亭裡，擺好了三人份的茶具。茶壺旁邊，是一籃剛剪下的玫瑰。
嘉斯柏/smile: 妳把玫瑰獻給了我們兩個人。……所以，今天的謝禮也要兩個人一起準備。
@se bell
索倫/serious: 下午三點整。一秒不差。
嘉斯柏/laugh: 鐘塔的人，連喝茶都要對時間。
索倫/smile: 守時人的習慣。不過今天，我把懷錶留在鐘塔了。
我: 咦？那你怎麼知道現在幾點？
索倫/shy: ……聽她的心跳，大概就知道了。
嘉斯柏/surprised: 這句話，是我先想到的。
@bgm romance @fx sparkles
兩位守時人互看了一眼，同時把一朵玫瑰放進我的茶杯旁邊。
嘉斯柏/shy/heart: 謝謝妳，整個活動都陪著我們。
索倫/smile/heart: 下一次的時間，也請留給我們。

= keeper 10

= bonus 不凋的那一朵
+ get: 完成「嘉斯柏的玫瑰園」
@bg garden_night @bgm night @se wind
@title 玫瑰園的謝禮 | 不凋的那一朵
午夜的鐘聲敲過，玫瑰園裡只剩下月光，和一盞提燈。
嘉斯柏/smile: 妳獻給我的玫瑰，我一朵一朵數過了。
我: 數這個做什麼？
嘉斯柏/shy: ……園丁的壞習慣。收到的心意，總想好好記下來。
他領我走到花園最深處。那裡只種著一株玫瑰，花苞緊緊地閉著。
嘉斯柏/serious: 這一株，要等到有人真心照顧它，才肯開花。
@bg still_10_rose @bgm romance @fx sparkles @se sparkle
我伸手碰了碰花苞。花瓣忽然一層一層地舒展開來，在月光下泛著淡淡的金色。
嘉斯柏: ……開了。原來，它等的人是妳。
嘉斯柏: 我也是。等了好久。
他把那朵花別在我的髮間。指尖沾著泥土，卻比任何時候都要溫柔。

= keeper 12

= bonus 多出來的一秒
+ get: 完成「索倫的鐘塔」
@bg tower_dusk @bgm daily @se gears
@title 鐘塔的謝禮 | 多出來的一秒
黃昏的鐘塔裡，齒輪一如往常地轉動。索倫卻罕見地坐在窗邊，什麼也沒做。
索倫/no: 妳來得正好。我在等一秒鐘。
我: 一秒鐘？
索倫/serious: 妳每獻上一朵玫瑰，我就替大鐘存下一秒。今天，剛好存滿了。
@bg rooftop_night @bgm night @se bell
他帶我爬上屋頂。港口的燈一盞一盞亮起，大鐘準備敲響第十二下。
索倫/shy: 這一秒，不屬於任何人的行程表。只屬於妳。
@bg still_12_rooftop @bgm romance @fx sparkles @se ticking
鐘聲停在半空中。整個港口，好像都屏住了呼吸。
索倫: 第一次，我希望時間不要走。
索倫: ……謝謝妳，%NAME%。這是我送過最奢侈的禮物。
@se bell
鐘聲再響起時，我的手，已經被他牽著了。
